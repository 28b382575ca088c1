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

# mox_grammar(<target> GRAMMAR <file.yy> [SCANNER <file.ll>])
# Generates a reader of the target's folder at build time and adds it to the
# target: the bison grammar <name>.yy becomes <name>.tab.cc and its header
# <name>.tab.hh in the build folder, where a grammar conflict is an error;
# the flex scanner <file.ll>, if any, becomes <file>.cc and depends on the
# grammar's header.
function(mox_grammar target)
  cmake_parse_arguments(ARG "" "GRAMMAR;SCANNER" "" ${ARGN})
  find_package(BISON 3.0 REQUIRED)
  get_filename_component(grammar ${ARG_GRAMMAR} NAME_WLE)
  BISON_TARGET(${grammar} ${ARG_GRAMMAR} ${CMAKE_CURRENT_BINARY_DIR}/${grammar}.tab.cc
    DEFINES_FILE ${CMAKE_CURRENT_BINARY_DIR}/${grammar}.tab.hh
    COMPILE_FLAGS "-Wall -Werror=conflicts-sr -Werror=conflicts-rr")
  target_sources(${target} PRIVATE ${BISON_${grammar}_OUTPUTS})
  if(NOT ARG_SCANNER)
    return()
  endif()
  find_package(FLEX 2.6 REQUIRED)
  get_filename_component(scanner ${ARG_SCANNER} NAME_WLE)
  string(REPLACE "." "_" scanner_target ${scanner})
  FLEX_TARGET(${scanner_target} ${ARG_SCANNER} ${CMAKE_CURRENT_BINARY_DIR}/${scanner}.cc)
  ADD_FLEX_BISON_DEPENDENCY(${scanner_target} ${grammar})
  # A generated scanner compares signed and unsigned sizes of its own.
  set_source_files_properties(${FLEX_${scanner_target}_OUTPUTS} PROPERTIES
    COMPILE_OPTIONS "-Wno-sign-compare;-Wno-unused-parameter")
  target_sources(${target} PRIVATE ${FLEX_${scanner_target}_OUTPUTS})
endfunction()

# mox_test(<name> SOURCES <files...> [LIBS <targets...>] [GUI]
#          [APART <gtest filter> PROPERTIES <property> <value>...])
# A GoogleTest binary registered test by test in CTest. GUI tests need a
# display (the test script runs CTest under Xvfb) and never run two at once.
# The tests that the APART filter names (positive patterns only, joined by
# ':') take the PROPERTIES given on top of the common ones, a later value
# replacing an earlier one: how many processors a test that runs compilers
# keeps busy, the resource it must not share, the time it needs.
function(mox_test name)
  cmake_parse_arguments(ARG "GUI" "APART" "SOURCES;LIBS;PROPERTIES" ${ARGN})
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
  set(rest)
  if(ARG_APART)
    if(ARG_APART MATCHES "-")
      message(FATAL_ERROR "mox_test(${name}): APART takes positive patterns only")
    endif()
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      TEST_FILTER ${ARG_APART}
      PROPERTIES ${props} ${ARG_PROPERTIES})
    set(rest TEST_FILTER "-${ARG_APART}")
  elseif(ARG_PROPERTIES)
    message(FATAL_ERROR "mox_test(${name}): PROPERTIES go with an APART filter")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    ${rest}
    PROPERTIES ${props})
endfunction()
