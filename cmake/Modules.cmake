# One library per folder: every .cpp of the folder is a source, so adding a file needs no edit here.
#   tarvona_module(NAME engine_core DEPS glm::glm ...)
function(tarvona_module)
  cmake_parse_arguments(M "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${M_NAME} STATIC ${sources})
    target_link_libraries(${M_NAME} PUBLIC tarvona_options ${M_DEPS})
  else()
    add_library(${M_NAME} INTERFACE)
    target_link_libraries(${M_NAME} INTERFACE tarvona_options ${M_DEPS})
  endif()
endfunction()

# One test executable per folder of tests/, each TEST a ctest case.
#   tarvona_test(NAME test_engine_core DEPS engine_core)
function(tarvona_test)
  cmake_parse_arguments(T "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${T_NAME} ${sources})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} tarvona_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(${T_NAME} PRIVATE
    TARVONA_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()

# One benchmark executable per file of bench/.
function(tarvona_bench)
  cmake_parse_arguments(B "" "NAME;SOURCE" "DEPS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCE})
  target_link_libraries(${B_NAME} PRIVATE ${B_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
