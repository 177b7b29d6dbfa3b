# The peers of the large-document benchmark, from Debian's packages:
# pugixml, libxml2, fast_float (headers), tinyobjloader and the Open Asset
# Import Library; velhost and the add-on for the export's own share.
find_package(pugixml REQUIRED)
find_package(LibXml2 REQUIRED)
find_package(tinyobjloader REQUIRED)
find_package(assimp REQUIRED)
find_path(FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h REQUIRED)
target_include_directories(bench_peers PRIVATE ${FAST_FLOAT_INCLUDE_DIR})
target_link_libraries(bench_peers PRIVATE pugixml::pugixml LibXml2::LibXml2 tinyobjloader::tinyobjloader_double
                      assimp::assimp)
add_dependencies(bench_peers velhost VelmorineR_Out)
target_compile_definitions(bench_peers PRIVATE
  VELHOST_PATH="$<TARGET_FILE:velhost>"
  ADDON_PATH="$<TARGET_FILE:VelmorineR_Out>")
