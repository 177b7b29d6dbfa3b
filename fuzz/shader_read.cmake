# The memory stream of the test support.
target_sources(fuzz_shader_read PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/MemoryStream.cpp)
target_include_directories(fuzz_shader_read PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
