# Project-wide compile options: every target of ours gets them through tarvona_options.
add_library(tarvona_options INTERFACE)
target_compile_options(tarvona_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(TARVONA_WERROR)
  target_compile_options(tarvona_options INTERFACE -Werror)
endif()
if(TARVONA_SANITIZE)
  target_compile_options(tarvona_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(tarvona_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(tarvona_options INTERFACE ${CMAKE_SOURCE_DIR})
