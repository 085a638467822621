if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines. Use clang 16 or g++ 13 and later.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# Every program looks for the assets beside itself.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

# No fused multiply-add: a seeded match must play out the same on every build.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(WICKMERE_WERROR)
  add_compile_options(-Werror)
endif()

if(WICKMERE_SANITIZE)
  add_compile_options(-fsanitize=${WICKMERE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${WICKMERE_SANITIZE})
endif()

# Coverage for libFuzzer in every library; only the fuzz targets link its engine.
if(WICKMERE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang.")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Optimising across files at link time lays a frame's code out in fewer cache lines, which is most of
# what the game's logic costs.
if(WICKMERE_LTO)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT WICKMERE_LTO_WORKS OUTPUT WICKMERE_LTO_ERROR LANGUAGES CXX)
  if(WICKMERE_LTO_WORKS)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
  else()
    message(WARNING "Building without link-time optimisation, which this compiler cannot do here: "
                    "${WICKMERE_LTO_ERROR}")
  endif()
endif()

find_program(WICKMERE_CCACHE ccache)
if(WICKMERE_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${WICKMERE_CCACHE}")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

find_program(WICKMERE_MOLD mold)
if(WICKMERE_MOLD AND NOT WICKMERE_SANITIZE)
  add_link_options(-fuse-ld=mold)
endif()
