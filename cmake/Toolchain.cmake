# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_CXX_FLAGS_RELEASE "-O2")
# For the edit-and-run loop: only the engine is optimised.
set(CMAKE_CXX_FLAGS_QUICK "-O0 -g1 -D_GLIBCXX_ASSERTIONS")

option(KOLBRIX_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(KOLBRIX_PRECOMPILE "Precompile the library headers" ON)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Applies the project's flags to one of its own targets. Further arguments are headers to precompile for it.
function(kolbrix_configure target)
  # The last two are false alarms of g++ 12 on std::string, and noise on designated initialisers.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-restrict -Wno-missing-field-initializers)
  target_compile_definitions(${target} PRIVATE KOLBRIX_VERSION="${PROJECT_VERSION}")
  if(KOLBRIX_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources source_count)
  if(KOLBRIX_PRECOMPILE AND source_count GREATER 4)
    target_compile_options(${target} PRIVATE -fpch-preprocess)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory>
      <optional> <string> <vector> <fmt/core.h> <glm/geometric.hpp> <glm/vec2.hpp> <nlohmann/json_fwd.hpp> ${ARGN})
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL EXECUTABLE)
    add_dependencies(${target} assets)
  endif()
endfunction()
