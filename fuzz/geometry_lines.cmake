# The memory stream and the block log of the test support.
target_sources(fuzz_geometry_lines PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/MemoryStream.cpp)
target_include_directories(fuzz_geometry_lines PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
