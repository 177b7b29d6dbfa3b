# Installation: headers, library, CMake package config and pkg-config file.
include(CMakePackageConfigHelpers)
install(DIRECTORY FormatORV/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/COrvR)
install(TARGETS COrvR EXPORT COrvRTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/COrvR)
install(EXPORT COrvRTargets NAMESPACE COrvR:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/COrvR)
configure_package_config_file(cmake/COrvRConfig.cmake.in
  ${PROJECT_BINARY_DIR}/COrvRConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/COrvR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/COrvRConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/COrvRConfig.cmake ${PROJECT_BINARY_DIR}/COrvRConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/COrvR)
configure_file(cmake/corvr.pc.in ${PROJECT_BINARY_DIR}/corvr.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/corvr.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR} FILES_MATCHING PATTERN "*.md")
