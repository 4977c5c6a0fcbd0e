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
  # Every suite runs each test over a data folder of its own.
  add_executable(tests_${layer} ${sources} "${CMAKE_SOURCE_DIR}/tests/support/PerTestDataHome.cpp")
  target_include_directories(tests_${layer} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(tests_${layer} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(tests_${layer} PRIVATE QB_TESTING=1)
  gtest_discover_tests(tests_${layer} DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
endfunction()

# qb_soname(<imported library target> <variable>)
# The run-time name of a shared library that the code opens when it first needs it.
function(qb_soname target variable)
  get_target_property(file ${target} LOCATION)
  execute_process(COMMAND "${CMAKE_READELF}" -d "${file}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
  string(REGEX MATCH "Library soname: \\[([^]]+)\\]" found "${dynamic}")
  if(failed OR NOT found)
    message(FATAL_ERROR "${target}: no soname in ${file}")
  endif()
  set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# qb_open_when_needed(<library target> <imported library target> <definition>)
# Compiles against the library's headers without linking it; <definition> names its soname.
function(qb_open_when_needed name target definition)
  qb_soname(${target} soname)
  target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${target},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(${name} PRIVATE ${definition}="${soname}")
  target_link_libraries(${name} PRIVATE ${CMAKE_DL_LIBS})
endfunction()
