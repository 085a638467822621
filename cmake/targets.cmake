# One precompiled header, of outside headers only, serves every target.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/precompiled.cpp" CONTENT "")
add_library(precompiled OBJECT "${CMAKE_BINARY_DIR}/precompiled.cpp")
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
  <memory> <mutex> <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <thread> <unordered_map>
  <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)
target_link_libraries(precompiled PRIVATE PkgConfig::FMT)

# Gives `target` every source file under the folders that follow, and the project's common settings.
function(wickmere_sources target)
  target_sources(${target} PRIVATE "${CMAKE_BINARY_DIR}/precompiled.cpp")
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    target_sources(${target} PRIVATE ${sources})
  endforeach()
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC PkgConfig::FMT)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
