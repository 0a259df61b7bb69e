# How libraries, programs and test programs are declared. Sources are globbed by folder.

set(precompiled_headers
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex>
  <optional> <random> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
set(precompiled_test_headers <gmock/gmock.h> <gtest/gtest.h>)

# Every source under the folders, except the programs' entry points.
function(dunmarrow_sources result)
  set(sources)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(dunmarrow_common target)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE fmt::fmt glm::glm Threads::Threads)
endfunction()

# LAYERS are our own libraries, USES third-party ones. HOT code is optimised even in the check build.
function(dunmarrow_library name)
  cmake_parse_arguments(arg "HOT;TESTING" "" "FOLDERS;LAYERS;USES" ${ARGN})
  dunmarrow_sources(sources ${arg_FOLDERS})
  add_library(${name} STATIC ${sources})
  dunmarrow_common(${name})
  target_link_libraries(${name} PUBLIC ${arg_LAYERS} PRIVATE ${arg_USES})
  target_precompile_headers(${name} PRIVATE ${precompiled_headers})
  if(arg_TESTING)
    target_precompile_headers(${name} PRIVATE ${precompiled_test_headers})
  endif()
  if(arg_HOT AND DUNMARROW_CHECK)
    target_compile_options(${name} PRIVATE -Og)
  endif()
endfunction()

function(dunmarrow_program name)
  cmake_parse_arguments(arg "" "" "SOURCES;FOLDERS;LINKS" ${ARGN})
  dunmarrow_sources(sources ${arg_FOLDERS})
  add_executable(${name} ${arg_SOURCES} ${sources})
  dunmarrow_common(${name})
  target_link_libraries(${name} PRIVATE ${arg_LINKS})
  add_dependencies(${name} resources)
endfunction()

function(dunmarrow_tests name)
  cmake_parse_arguments(arg "" "" "FOLDERS;LINKS" ${ARGN})
  dunmarrow_sources(sources ${arg_FOLDERS})
  add_executable(${name} ${sources})
  dunmarrow_common(${name})
  target_link_libraries(${name} PRIVATE ${arg_LINKS} GTest::gmock GTest::gtest_main)
  target_precompile_headers(${name} PRIVATE ${precompiled_headers} ${precompiled_test_headers})
  add_dependencies(${name} resources)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# The program fuzz-NAME, which feeds libFuzzer's inputs to one function of tests/fuzz/targets.
function(dunmarrow_fuzzer name function)
  dunmarrow_program(fuzz-${name} SOURCES tests/fuzz/libfuzzer/main.cpp FOLDERS tests/fuzz/targets LINKS game standin)
  target_compile_definitions(fuzz-${name} PRIVATE FUZZ_TARGET=${function})
  target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
endfunction()
