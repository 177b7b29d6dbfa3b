# The add-on's code linked in over the in-memory host, as in the add-on's tests.
target_link_libraries(fuzz_export PRIVATE
  "$<LINK_LIBRARY:WHOLE_ARCHIVE,vel_addon>" hostkit_addonkit hostkit_host orv_model)
