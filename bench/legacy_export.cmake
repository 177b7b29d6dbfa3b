# The legacy export benchmark runs velhost with the add-on as child processes.
add_dependencies(bench_legacy_export velhost VelmorineR_Out)
target_compile_definitions(bench_legacy_export PRIVATE
  VELHOST_PATH="$<TARGET_FILE:velhost>"
  ADDON_PATH="$<TARGET_FILE:VelmorineR_Out>")
