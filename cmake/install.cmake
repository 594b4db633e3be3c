# The package that engines and their tests find with find_package(flowdeck).
include(CMakePackageConfigHelpers)

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/flowdeck)

target_include_directories(flowdeck_standin PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
set_target_properties(flowdeck_standin PROPERTIES EXPORT_NAME standin)

install(TARGETS flowdeck flowdeck_standin EXPORT flowdeck_targets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY include/flowdeck DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# What an engine must provide: the declarations that the library is built against.
install(DIRECTORY src/platform/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/flowdeck/platform
        FILES_MATCHING PATTERN "*.h")
install(FILES standin/standin.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/standin)
install(EXPORT flowdeck_targets NAMESPACE flowdeck:: DESTINATION ${config_dir})

configure_package_config_file(cmake/flowdeckConfig.cmake.in ${PROJECT_BINARY_DIR}/flowdeckConfig.cmake
                              INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/flowdeckConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/flowdeckConfig.cmake ${PROJECT_BINARY_DIR}/flowdeckConfigVersion.cmake
        DESTINATION ${config_dir})
