# AddressSanitizer + UndefinedBehaviorSanitizer for the CI's second pass.
if(ORV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Fuzz builds instrument the whole library for coverage.
if(ORV_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Shared objects refuse undefined symbols, except in fuzz builds: clang leaves
# the sanitizer runtime to the executable, so an instrumented shared object
# has its references resolved only when the fuzz target loads it.
if(ORV_FUZZ)
  set(ORV_NO_UNDEFINED "")
else()
  set(ORV_NO_UNDEFINED -Wl,--no-undefined)
endif()
