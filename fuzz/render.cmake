# orvtool's renderer, built into the target from its sources.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
file(GLOB RENDER_SRCS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/orvtool/render/*.cpp)
target_sources(fuzz_render PRIVATE ${RENDER_SRCS} ${PROJECT_SOURCE_DIR}/tools/orvtool/CPathText.cpp)
target_include_directories(fuzz_render PRIVATE ${PROJECT_SOURCE_DIR}/tools/orvtool)
target_link_libraries(fuzz_render PRIVATE PNG::PNG JPEG::JPEG)
