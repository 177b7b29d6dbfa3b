# The renderer of orvtool, built into the benchmark from its sources.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
file(GLOB RENDER_SRCS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/orvtool/render/*.cpp)
target_sources(bench_render PRIVATE ${PROJECT_SOURCE_DIR}/tools/orvtool/CPathText.cpp ${RENDER_SRCS})
target_include_directories(bench_render PRIVATE ${PROJECT_SOURCE_DIR}/tools/orvtool)
target_link_libraries(bench_render PRIVATE PNG::PNG JPEG::JPEG)
