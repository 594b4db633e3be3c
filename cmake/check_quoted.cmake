# Fails unless the document quotes each file whole, in a fenced block of its own, so that the two cannot
# drift apart. Trailing blanks are ignored on both sides.
#   cmake -DDOCUMENT=doc.md "-DFILES=a.cpp;b.txt" -P check_quoted.cmake
function(without_trailing_blanks text result)
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${DOCUMENT} document)
without_trailing_blanks("${document}" document)
foreach(quoted IN LISTS FILES)
  file(READ ${quoted} text)
  without_trailing_blanks("${text}" text)
  string(FIND "${document}" "\n${text}```\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${DOCUMENT} does not quote ${quoted} whole, as it now stands.")
  endif()
endforeach()
