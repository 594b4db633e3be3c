# The package that engines and their tests find with find_package(flowdeck).
include(CMakePackageConfigHelpers)

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/flowdeck)

target_include_directories(flowdeck_standin PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
set_target_properties(flowdeck_standin PROPERTIES EXPORT_NAME standin)

# The sample engine comes with the package, so that a program can read and store input before its engine has
# a reader of its own. Its headers keep the names they have in the tree, under a folder of their own.
set(sample_dir ${CMAKE_INSTALL_INCLUDEDIR}/flowdeck/sample)
target_include_directories(flowdeck_vocabulary PUBLIC $<INSTALL_INTERFACE:${sample_dir}>)
target_include_directories(flowdeck_host PUBLIC $<INSTALL_INTERFACE:${sample_dir}>)
set_target_properties(flowdeck_vocabulary PROPERTIES EXPORT_NAME vocabulary)
set_target_properties(flowdeck_host PROPERTIES EXPORT_NAME sample_engine)

install(TARGETS flowdeck flowdeck_standin flowdeck_vocabulary flowdeck_host EXPORT flowdeck_targets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# The sample engine's program, which finds the library beside it wherever the package is put.
file(RELATIVE_PATH bin_to_lib ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR})
set_target_properties(flowdeck-host PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")
install(TARGETS flowdeck-host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY include/flowdeck DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# What an engine must provide: the declarations that the library is built against.
install(DIRECTORY src/platform/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/flowdeck/platform
        FILES_MATCHING PATTERN "*.h")
install(FILES standin/standin.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/standin)

# What the sample engine's headers include, as the compiler lists it for examples/host/*.h; the package test
# compiles them all from the installed package, so that a header missing here is found.
install(DIRECTORY examples/host/ DESTINATION ${sample_dir}/host FILES_MATCHING PATTERN "*.h")
set(sample_headers
  src/input/scanner/fortran_text.h src/input/scanner/state.h src/input/sentences/row_shape.h
  src/shared/areas.h src/shared/fields.h src/shared/hierarchy.h src/shared/kinds.h src/shared/markers.h
  src/shared/messages.h src/shared/ranges.h src/shared/record.h src/shared/scopes.h src/shared/text.h
  src/shared/words.h src/shared/records/input_item.h src/shared/records/keyword_tables.h
  src/shared/records/sentences.h src/shared/records/streams.h
  standin/component_data.h standin/flowsheet.h standin/messages.h standin/tables.h)
foreach(header IN LISTS sample_headers)
  string(REGEX REPLACE "^src/" "" installed ${header})
  cmake_path(GET installed PARENT_PATH folder)
  install(FILES ${header} DESTINATION ${sample_dir}/${folder})
endforeach()
# Those headers name the engine's declarations as platform/*.h. They are installed once, with the library's
# headers, and a second copy would define their types twice in a program that includes both.
file(GLOB platform_headers RELATIVE ${PROJECT_SOURCE_DIR}/src/platform CONFIGURE_DEPENDS src/platform/*.h)
foreach(header IN LISTS platform_headers)
  set(forward ${PROJECT_BINARY_DIR}/sample/platform/${header})
  file(CONFIGURE OUTPUT ${forward} CONTENT "#pragma once\n#include \"flowdeck/platform/${header}\"\n")
  install(FILES ${forward} DESTINATION ${sample_dir}/platform)
endforeach()
install(EXPORT flowdeck_targets NAMESPACE flowdeck:: DESTINATION ${config_dir})

configure_package_config_file(cmake/flowdeckConfig.cmake.in ${PROJECT_BINARY_DIR}/flowdeckConfig.cmake
                              INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/flowdeckConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/flowdeckConfig.cmake ${PROJECT_BINARY_DIR}/flowdeckConfigVersion.cmake
        DESTINATION ${config_dir})
