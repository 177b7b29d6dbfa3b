# The block log of the test support.
target_include_directories(fuzz_geometry_lines PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
