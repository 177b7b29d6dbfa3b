# orvtool's import and export, built into the benchmark from their sources,
# against the Open Asset Import Library's own load of the same files.
find_package(assimp REQUIRED)
find_package(PNG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(GLU REQUIRED IMPORTED_TARGET glu)
file(GLOB INTERCHANGE_SRCS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/orvtool/interchange/*.cpp)
target_sources(bench_interchange PRIVATE ${PROJECT_SOURCE_DIR}/tools/orvtool/CPathText.cpp ${INTERCHANGE_SRCS} ${PROJECT_SOURCE_DIR}/tools/orvtool/CFileStream.cpp
               ${PROJECT_SOURCE_DIR}/tools/orvtool/CPngWriter.cpp)
target_include_directories(bench_interchange PRIVATE ${PROJECT_SOURCE_DIR}/tools/orvtool)
target_link_libraries(bench_interchange PRIVATE assimp::assimp PkgConfig::GLU PNG::PNG)
