# Runs flowdeck-host on inputs and compares what it prints, and its exit status, with what is expected.
#   cmake -DPROGRAM=... -DINPUTS="a.inp;b.inp" -DSTATUS=0 [-DEXPECTED=a.expected -DPRINTED=a.printed]
#         [-DERROR_LINE=text] -P run_and_compare.cmake
# Without EXPECTED nothing should be printed; what was printed instead is kept in PRINTED. ERROR_LINE is
# all that the standard error should hold.
execute_process(
  COMMAND ${PROGRAM} ${INPUTS}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
set(expected "")
if(DEFINED EXPECTED)
  file(READ ${EXPECTED} expected)
endif()
if(NOT output STREQUAL expected)
  if(DEFINED PRINTED)
    file(WRITE ${PRINTED} "${output}")
    execute_process(COMMAND diff -u ${EXPECTED} ${PRINTED})
    message(FATAL_ERROR "The output differs from ${EXPECTED}; it is in ${PRINTED}.")
  endif()
  message(FATAL_ERROR "Nothing should have been printed, but this was:\n${output}")
endif()
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "Exit status ${status}, not ${STATUS}. ${errors}")
endif()
if(DEFINED ERROR_LINE AND NOT errors STREQUAL "${ERROR_LINE}\n")
  message(FATAL_ERROR "The standard error holds \"${errors}\", not the line \"${ERROR_LINE}\".")
endif()
