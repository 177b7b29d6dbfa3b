# The peers of the large-document benchmark, from Debian's packages:
# pugixml, fast_float (headers), tinyobjloader and the Open Asset Import Library.
find_package(pugixml REQUIRED)
find_package(tinyobjloader REQUIRED)
find_package(assimp REQUIRED)
find_path(FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h REQUIRED)
target_include_directories(bench_peers PRIVATE ${FAST_FLOAT_INCLUDE_DIR})
target_link_libraries(bench_peers PRIVATE pugixml::pugixml tinyobjloader::tinyobjloader_double assimp::assimp)
