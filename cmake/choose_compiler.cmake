# g++ 12 silently miscompiles coroutines, so prefer clang unless the caller names a compiler.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
  find_program(WICKMERE_CLANG NAMES clang++-16 clang++)
  if(WICKMERE_CLANG)
    set(CMAKE_CXX_COMPILER "${WICKMERE_CLANG}")
  endif()
endif()
