# The add-on's template reader and the records it fills, without the host.
set(VEL_ADDON_DIR ${PROJECT_SOURCE_DIR}/addon)
target_sources(fuzz_legacy_template PRIVATE
  ${VEL_ADDON_DIR}/LegacyTemplateReader.cpp ${VEL_ADDON_DIR}/LegacyTemplateOptions.cpp
  ${VEL_ADDON_DIR}/LegacyTemplateDatabase.cpp ${VEL_ADDON_DIR}/LegacyScene.cpp
  ${VEL_ADDON_DIR}/LegacyLights.cpp ${VEL_ADDON_DIR}/LegacyProperties.cpp ${VEL_ADDON_DIR}/LegacyText.cpp
  ${VEL_ADDON_DIR}/COrvUtf8Transcoder.cpp ${VEL_ADDON_DIR}/CodePageConversion.cpp)
target_include_directories(fuzz_legacy_template PRIVATE ${VEL_ADDON_DIR} ${PROJECT_SOURCE_DIR}/hostkit/include)
