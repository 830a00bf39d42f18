# How a folder becomes a library, a program or a test. Sources are found by themselves.

# The complete program folder: qh5 with its data beside it.
set(QH5_PROGRAM_FOLDER ${PROJECT_BINARY_DIR}/bin)

# Builds everything that ships beside the program.
add_custom_target(program_data ALL)

# One precompiled header for code without windows and one for code that draws. A precompiled header fits
# only code compiled with the same definitions, so each goes with a fixed set of Qt modules.
set(QH5_QT_plain Qt6::Core Qt6::Network)
set(QH5_QT_gui ${QH5_QT_plain} Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Svg Qt6::Charts)
set(QH5_HEADERS_plain <QtCore/QtCore> <algorithm> <array> <cmath> <functional> <map> <memory> <numeric>
    <optional> <set> <span> <vector>)
set(QH5_HEADERS_gui ${QH5_HEADERS_plain} <QtWidgets/QtWidgets>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

function(qh5_precompile name kind)
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PRIVATE ${QH5_QT_${kind}})
  target_precompile_headers(${name} PRIVATE ${QH5_HEADERS_${kind}} ${ARGN})
endfunction()
qh5_precompile(pch_plain plain)
qh5_precompile(pch_gui gui)
qh5_precompile(pch_test_plain plain <gmock/gmock.h>)
qh5_precompile(pch_test_gui gui <gmock/gmock.h>)
# Tests need no more than the usual optimisation, and at the preset's, the compiler mistakes a few of their
# constant lists for values that may be uninitialised.
foreach(name pch_test_plain pch_test_gui)
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O2>)
endforeach()
target_link_libraries(pch_test_plain PRIVATE GTest::gmock)
target_link_libraries(pch_test_gui PRIVATE GTest::gmock)

# Adds every folder at or below `top` that has a CMakeLists.txt.
function(qh5_add_folders top)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${top}/CMakeLists.txt)
  foreach(list IN LISTS lists)
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# Gives `target` the sources in and below the current folder, its Qt modules and its precompiled header.
function(qh5_set_up target pch)
  cmake_parse_arguments(arg "GUI;SIGNALS" "" "LINKS" ${ARGN})
  set(kind plain)
  if(arg_GUI)
    set(kind gui)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
  # A sub-folder with a CMakeLists.txt of its own is a target of its own, not part of this one.
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS lists)
    get_filename_component(folder ${list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  target_sources(${target} PRIVATE ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${arg_LINKS} ${QH5_QT_${kind}})
  target_precompile_headers(${target} REUSE_FROM ${pch}_${kind})
  if(arg_SIGNALS)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
  endif()
endfunction()

# qh5_library(name [GUI] [SIGNALS] [LINKS ...]). GUI: it draws. SIGNALS: it has Q_OBJECT classes.
function(qh5_library name)
  add_library(${name} STATIC)
  qh5_set_up(${name} pch ${ARGN})
endfunction()

# qh5_program(name [GUI] [LINKS ...]): an executable in the program folder.
function(qh5_program name)
  add_executable(${name})
  qh5_set_up(${name} pch ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QH5_PROGRAM_FOLDER})
endfunction()

# qh5_test_library(name [GUI] [LINKS ...]): fixtures that several test programs share.
function(qh5_test_library name)
  add_library(${name} STATIC)
  qh5_set_up(${name} pch_test ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PUBLIC GTest::gmock)
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O2>)
endfunction()

# qh5_test([GUI] [LINKS ...] [ENTRIES suffix filter ...]): tests/ui/kit becomes the program ui_kit_test with the
# label "ui". It lies in the program folder, so it finds the shipped data as qh5 does. ENTRIES splits a long
# program into CTest entries that run side by side: ui_kit_test_<suffix>, each running the tests of its filter.
function(qh5_test)
  cmake_parse_arguments(arg "" "" "ENTRIES" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${folder}_test)
  string(REGEX REPLACE "/.*" "" label ${folder})
  add_executable(${name})
  qh5_set_up(${name} pch_test ${arg_UNPARSED_ARGUMENTS})
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O2>)
  if("GUI" IN_LIST ARGN)
    target_link_libraries(${name} PRIVATE test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE test_main)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QH5_PROGRAM_FOLDER})
  add_dependencies(${name} program_data)
  # Each test program reports what it ran; the check of the mends' register reads the reports.
  set(report --gtest_output=xml:${PROJECT_BINARY_DIR}/test-reports/${name})
  if(NOT arg_ENTRIES)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 ${report}.xml)
    set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 1200)
  endif()
  while(arg_ENTRIES)
    list(POP_FRONT arg_ENTRIES suffix filter)
    add_test(NAME ${name}_${suffix} COMMAND ${name} --gtest_brief=1 --gtest_filter=${filter} ${report}.${suffix}.xml)
    set_tests_properties(${name}_${suffix} PROPERTIES LABELS ${label} TIMEOUT 1200)
  endwhile()
endfunction()

# qh5_ship(target OUTPUT files... COMMAND ... DEPENDS ...): makes files of the program folder.
function(qh5_ship target)
  cmake_parse_arguments(arg "" "" "OUTPUT;COMMAND;DEPENDS" ${ARGN})
  add_custom_command(OUTPUT ${arg_OUTPUT} COMMAND ${arg_COMMAND} DEPENDS ${arg_DEPENDS} VERBATIM)
  add_custom_target(${target} DEPENDS ${arg_OUTPUT})
  add_dependencies(program_data ${target})
endfunction()

# qh5_always_optimise(sources...): for number crunching that the build itself waits for. The precompiled
# header fits only the preset's own optimisation, so these go without it.
function(qh5_always_optimise)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# qh5_compile_in(target symbol file): the text of `file` (a path below the project) becomes the constant
# `extern const char* const symbol` of `target`, made again when the file changes.
function(qh5_compile_in target symbol file)
  set(path ${PROJECT_SOURCE_DIR}/${file})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(READ ${path} QH5_TEXT)
  set(QH5_SYMBOL ${symbol})
  set(QH5_SOURCE ${file})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/compiled_in.cpp.in ${symbol}.cpp @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp)
endfunction()
