# Helpers shared by the subsystem, test and benchmark folders.
#
# Every target sees the project root and the build root as include
# directories, so headers are included by folder: "utilities/Stringpp.h",
# and generated readers as "grafcet/parse_gt.tab.hh".

# mox_library(<name> SOURCES <files...> [DEPS <targets...>])
# A static library for one subsystem folder.
function(mox_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# mox_test(<name> SOURCES <files...> [LIBS <targets...>] [GUI])
# A GoogleTest binary registered test by test in CTest. GUI tests need a
# display (the test script runs CTest under Xvfb) and never run two at once.
function(mox_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    MOX_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    MOX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    MOX_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set(props TIMEOUT 120)
  if(ARG_GUI)
    list(APPEND props RESOURCE_LOCK display LABELS gui)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ${props})
endfunction()
