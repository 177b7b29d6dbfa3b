# The export benchmark runs velhost with the add-on as child processes, loads
# the add-on into a host of its own for the working set, and writes the
# baseline through the library.
target_link_libraries(bench_export PRIVATE hostkit_host)
add_dependencies(bench_export velhost VelmorineR_Out)
target_compile_definitions(bench_export PRIVATE
  VELHOST_PATH="$<TARGET_FILE:velhost>"
  ADDON_PATH="$<TARGET_FILE:VelmorineR_Out>")
# The scene model's texture picture is written with libpng.
find_package(PNG REQUIRED)
target_link_libraries(bench_export PRIVATE PNG::PNG)
