# A client benchmark: through the shared library's public interfaces.
target_link_libraries(bench_legacy PRIVATE COrvR)
