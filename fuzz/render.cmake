# orvtool's renderer.
target_link_libraries(fuzz_render PRIVATE orvtool_render)
