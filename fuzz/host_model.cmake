# The in-memory host's loader, and the model comparison of the host kit's tests.
target_link_libraries(fuzz_host_model PRIVATE hostkit_host)
target_include_directories(fuzz_host_model PRIVATE ${PROJECT_SOURCE_DIR}/tests/hostkit)
