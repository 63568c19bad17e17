# Project-wide compile options: every target of ours gets them through tarvona_options.
# Content tools that run at build time use tarvona_tool_options instead: the same warnings,
# always optimised and never instrumented, so making the songs stays quick in a checked build.
set(tarvona_warnings
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(TARVONA_WERROR)
  list(APPEND tarvona_warnings -Werror)
endif()

add_library(tarvona_tool_options INTERFACE)
# GCC 12 reports std::optional members as maybe-uninitialised at -O2 where they are not.
target_compile_options(tarvona_tool_options INTERFACE ${tarvona_warnings} -O2 -Wno-maybe-uninitialized)
target_include_directories(tarvona_tool_options INTERFACE ${CMAKE_SOURCE_DIR})

add_library(tarvona_options INTERFACE)
target_compile_options(tarvona_options INTERFACE ${tarvona_warnings})
if(TARVONA_SANITIZE)
  # The checked build is for tests: no optimisation and line tables only keep it quick to
  # build while reports still name the line.
  target_compile_options(tarvona_options INTERFACE
    -O0 -g1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(tarvona_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(tarvona_options INTERFACE ${CMAKE_SOURCE_DIR})
