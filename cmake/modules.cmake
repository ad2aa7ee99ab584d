# vexa_module(NAME DIR dir [EXCLUDE dir...] DEPS ...)
# One static library per folder, made of every .cpp below it. Include paths
# start at the source root: #include "engine/base/ref.h".
function(vexa_module name)
  cmake_parse_arguments(M "" "DIR" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${M_DIR}/*.cpp)
  foreach(ex ${M_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${ex}/")
  endforeach()
  if(srcs)
    add_library(vexa_${name} STATIC ${srcs})
    target_include_directories(vexa_${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(vexa_${name} PUBLIC ${M_DEPS})
  else()
    add_library(vexa_${name} INTERFACE)
    target_include_directories(vexa_${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(vexa_${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# vexa_test_suite(NAME DIR dir) — one GoogleTest binary per folder of tests.
function(vexa_test_suite name)
  cmake_parse_arguments(M "" "DIR" "" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${M_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs} ${CMAKE_CURRENT_SOURCE_DIR}/support/test_main.cpp)
  target_link_libraries(test_${name} PRIVATE vexa_testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE
    VEXA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VEXA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "VEXA_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
