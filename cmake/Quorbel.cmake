# qb_library(<name> DEPS <targets...>)
# Builds src/<name>/**/*.cpp into the static library qb_<name>, with src/ on the include path.
# Each sub-folder of src/<name> is a source group of the library, not a library of its own.
function(qb_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${name}/*.cpp" "${CMAKE_SOURCE_DIR}/src/${name}/*.h")
  add_library(qb_${name} STATIC ${sources})
  source_group(TREE "${CMAKE_SOURCE_DIR}/src/${name}" FILES ${sources})
  target_include_directories(qb_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(qb_${name} PUBLIC ${ARG_DEPS})
endfunction()

# qb_test_suite(<layer> DEPS <targets...>)
# Builds tests/<layer>/*.cpp (but for fakes) into one GoogleTest executable tests_<layer>.
function(qb_test_suite layer)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${layer}/*.cpp")
  # Fakes are a library of their own, linked where they are used.
  list(FILTER sources EXCLUDE REGEX "/fakes/")
  if(NOT sources)
    return()
  endif()
  add_executable(tests_${layer} ${sources})
  target_include_directories(tests_${layer} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(tests_${layer} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(tests_${layer} PRIVATE QB_TESTING=1)
  gtest_discover_tests(tests_${layer} DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
endfunction()
