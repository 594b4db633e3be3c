# Compiles a check that the C header agrees with the C++ headers on every name that the library exports.
set(export_list ${PROJECT_SOURCE_DIR}/src/exports.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${export_list})
file(STRINGS ${export_list} exported REGEX "^[A-Z]")
list(TRANSFORM exported REPLACE "^(.+)$" "FLOWDECK_CHECK(\\1)")
list(JOIN exported "\n" checks)
configure_file(${CMAKE_CURRENT_LIST_DIR}/c_header_check.cpp.in ${PROJECT_BINARY_DIR}/c_header_check.cpp @ONLY)

add_library(flowdeck_c_header_check OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/c_header_check.cpp)
target_link_libraries(flowdeck_c_header_check PRIVATE flowdeck)
add_dependencies(checks flowdeck_c_header_check)
