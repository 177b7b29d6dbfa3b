# The renderer of orvtool.
target_link_libraries(bench_render PRIVATE orvtool_render)
