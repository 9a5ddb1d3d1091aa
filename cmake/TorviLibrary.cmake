# One way to declare every library, program and test suite of the tree.
#
# A library folder holds:
#   include/   public headers (included as "<folder>/<header>.h")
#   src/       sources and private headers, found by glob
#   tests/     one GoogleTest executable, registered with CTest
#
# torvi_add_library(<name> [SHARED|STATIC] [DIR <folder>]
#                   [LINKS <public deps>...] [PRIVATE_LINKS <deps>...]
#                   [PCH <headers>...] [DEFINES <defs>...])
# torvi_add_program(<name> [DIR <folder>] [LINKS <deps>...] [PCH <headers>...])
# torvi_add_tests(<library> [DIR <folder>] [LINKS <extra deps>...] [PCH <headers>...]
#                 [SHARDS <n>])
#   Builds <library>_tests from tests/*.cpp. A suite with its own main() (a file named
#   tests/main.cpp) links gmock and calls test_main::RunTests or keeps a TestTempFolder
#   (platform/kits/testing/test_main) itself; the others take test_main's main, which gives
#   the program a temporary folder of its own around the tests. The program's tests run in
#   <n> processes (1 by default), each a CTest test named <library>_tests:<i>/<n> that runs
#   every n-th test (GoogleTest's sharding); give a program one shard for about each twenty
#   seconds it runs, so that a few long programs do not end a parallel run alone while few
#   processes pay the program's start (its first sign-on, its keys). With
#   TORVI_TEST_EACH_ALONE on, every test is a CTest test and a process of its own instead
#   (ctest -R <Suite.Test>), which shows a test that leans on another's leftovers. Each
#   test is labelled with its program's name (ctest -L korvane_tests).
# torvi_add_xdisplay_tests(<library> [DIR <folder>] [LINKS <extra deps>...] [SHARDS <n>])
#   Builds <library>_xdisplay_tests from xdisplay_tests/*.cpp: tests of what a person sees,
#   on an X server of the program's own (Xvfb) with the xcb platform, input through the
#   server and pixels read from its screen (kit_testing/x_display_for_testing.h, whose
#   library kit_xdisplay_testing gives the program its main). One CTest test <library>_xdisplay_tests, or with
#   SHARDS <n> processes named as torvi_add_tests names them, each on an X server of its
#   own; labelled xdisplay and with the program's name (ctest -L xdisplay).
# Every CTest test requires the fixture build_tree (TORVI_BUILD_TREE_FIXTURE), so that the
# check that the suite wrote nothing in the build tree (cmake/build_tree_check) runs after
# all of them; a test registered by other means takes the property too.
#
# Unity batches: the C++ sources of each target (TORVI_UNITY_BATCH_SIZE at a time, in path
# order) are compiled as one translation unit, which more than halves the build's time. Test
# code goes TORVI_UNITY_TEST_BATCH_SIZE (32) at a time: its sources instantiate and compile the
# same templates (GoogleTest's, GMock's, the layers' strings and containers) and little else,
# so a batch of 32 compiles in about 60% of the time of its four batches of 8. The libraries'
# sources share less of what they compile: two of their batches of 8 as one took from 8% more
# to 33% less time than apart.
# cmake/compile builds a batch whose sources clash (two define one file-local name, say) in
# parts and says which source clashes in a "note:" line: rename what it shares with a source
# before it. A clash costs the batch's time twice over, and every build pays it again, as the
# failed batch is never cached; so scripts/test's build (TORVI_UNITY_CLASH_ERROR) fails on one,
# which a change that adds or moves sources can bring about in any batch after them.
# Give file-local functions names of their own as well: two sources' overloads of one name
# (different parameters) do not clash, but a call in the later source may pick the other's.
# To keep sources out all the same, one line after the torvi_add_* call:
#   set_target_properties(<target> PROPERTIES TORVI_UNITY_BUILD OFF)                 a target
#   set_source_files_properties(src/x.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)  a source
# Sources with compile options, definitions or include folders of their own stay out too; so
# must a source that defines a macro its headers read before including them (NDEBUG, say),
# which would reach every source after it in the batch.

set(TORVI_BUILD_TREE_FIXTURE build_tree)

# Replaces the target's sources from the source tree by batches in the build tree, written
# only when they change. A batch includes its sources by their paths in the checkout, so
# that its text (and ccache's key) is the same in every clone; each include stands in an
# "#if" on TORVI_UNITY_FIRST and TORVI_UNITY_LAST, for cmake/compile to build it in parts.
function(_torvi_unity target)
  get_target_property(_enabled ${target} TORVI_UNITY_BUILD)
  if(NOT TORVI_UNITY_BUILD OR (NOT _enabled AND NOT _enabled MATCHES "NOTFOUND$"))
    return()
  endif()
  get_target_property(_all ${target} SOURCES)
  set(_kept "")
  set(_batched "")
  foreach(_src IN LISTS _all)
    get_filename_component(_path "${_src}" ABSOLUTE)
    set(_alone TRUE)
    if(_path MATCHES "\\.(cpp|cc|cxx)$" AND NOT _src MATCHES "\\$<")
      string(FIND "${_path}" "${CMAKE_SOURCE_DIR}/" _in_tree)
      string(FIND "${_path}" "${CMAKE_BINARY_DIR}/" _in_build)
      set(_alone FALSE)
      if(NOT _in_tree EQUAL 0 OR _in_build EQUAL 0)
        set(_alone TRUE)
      endif()
      foreach(_property IN ITEMS SKIP_UNITY_BUILD_INCLUSION HEADER_FILE_ONLY GENERATED
                                 COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS
                                 INCLUDE_DIRECTORIES SKIP_PRECOMPILE_HEADERS)
        get_source_file_property(_value "${_src}" ${_property})
        if(_value)
          set(_alone TRUE)
        endif()
      endforeach()
    endif()
    if(_alone)
      list(APPEND _kept "${_src}")
    else()
      list(APPEND _batched "${_path}")
    endif()
  endforeach()
  list(LENGTH _batched _count)
  if(_count LESS 2)
    return()
  endif()
  list(SORT _batched)
  get_target_property(_size ${target} TORVI_UNITY_BATCH_SIZE)
  if(NOT _size)
    set(_size ${TORVI_UNITY_BATCH_SIZE})
  endif()
  set(_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}.unity")
  set(_batches "")
  set(_text "")
  set(_part 0)
  set(_index 0)
  foreach(_path IN LISTS _batched)
    file(RELATIVE_PATH _relative "${CMAKE_SOURCE_DIR}" "${_path}")
    string(APPEND _text "#if !defined(TORVI_UNITY_FIRST) || "
                        "(TORVI_UNITY_FIRST <= ${_part} && ${_part} <= TORVI_UNITY_LAST)\n"
                        "#include \"${_relative}\"\n#endif\n")
    math(EXPR _part "${_part} + 1")
    math(EXPR _index "${_index} + 1")
    if(_part EQUAL _size OR _index EQUAL _count)
      list(LENGTH _batches _number)
      set(_batch "${_dir}/batch_${_number}.cpp")
      file(CONFIGURE OUTPUT "${_batch}" @ONLY
           CONTENT "// A unity batch of ${target} (see cmake/TorviLibrary.cmake).\n${_text}")
      list(APPEND _batches "${_batch}")
      set(_text "")
      set(_part 0)
    endif()
  endforeach()
  # The batch's includes are found from the top of the checkout.
  # g++ takes every source of a batch for a header, and so warns of each class of a source
  # whose members' types are in that source's unnamed namespace (-Wsubobject-linkage), as if
  # other files included it: a batch includes each source once, and only it.
  set_source_files_properties(${_batches} PROPERTIES COMPILE_OPTIONS
                              "-iquote;${CMAKE_SOURCE_DIR};$<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>")
  set_property(TARGET ${target} PROPERTY SOURCES ${_kept} ${_batches})
endfunction()

# Everything a torvi_add_* call sets up once the folder's CMakeLists.txt has run, so that
# the properties it sets after the call count.
function(_torvi_finish target)
  # A deferred call reads its arguments when it runs: the name goes in as text.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _torvi_unity [[${target}]])")
endfunction()

# Test code (test programs and the libraries only they link, which link GoogleTest) carries
# line tables only: backtraces keep their functions, files and lines, and the build half its
# time, since GoogleTest's and GMock's templates make most of the debug information.
#
# In the clang build of the suite and the fuzz targets (TORVI_FUZZ) test code is not
# optimised: its batches, the largest of the tree, then compile in less than half the time.
# What the fuzz targets link is, and nothing else of the tree (fuzz/CMakeLists.txt, which
# tells test code by TORVI_TEST_CODE).
function(_torvi_test_code target)
  set_property(TARGET ${target} PROPERTY TORVI_TEST_CODE ON)
  set_property(TARGET ${target} PROPERTY TORVI_UNITY_BATCH_SIZE ${TORVI_UNITY_TEST_BATCH_SIZE})
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-g1>)
  # GoogleTest's assertions end in an if whose else their own blocker keeps off an enclosing
  # if, yet g++ suggests braces for every `if (c) EXPECT_...` (-Wdangling-else).
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-dangling-else>)
  if(TORVI_FUZZ)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

function(_torvi_sources out dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       "${dir}/*.cpp" "${dir}/*.cc" "${dir}/*.c")
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()

function(torvi_add_library name)
  cmake_parse_arguments(ARG "SHARED;STATIC" "DIR" "LINKS;PRIVATE_LINKS;PCH;DEFINES" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  set(_kind SHARED)
  if(ARG_STATIC)
    set(_kind STATIC)
  endif()
  _torvi_sources(_srcs "${ARG_DIR}/src")
  file(GLOB_RECURSE _hdrs CONFIGURE_DEPENDS "${ARG_DIR}/include/*.h")
  if(NOT _srcs)
    # A header-only layer still gets a target so that others can link it by name.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${ARG_DIR}/include")
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    return()
  endif()
  add_library(${name} ${_kind} ${_srcs} ${_hdrs})
  if(_kind STREQUAL "SHARED")
    # A library's calls to its own functions stay inside it: a same-named function of another
    # library loaded earlier can never take them over.
    target_link_options(${name} PRIVATE "LINKER:-Bsymbolic-functions")
  endif()
  target_include_directories(${name}
    PUBLIC "${ARG_DIR}/include"
    PRIVATE "${ARG_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  if(ARG_DEFINES)
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
  endif()
  if("${ARG_LINKS};${ARG_PRIVATE_LINKS}" MATCHES "GTest::")
    _torvi_test_code(${name})
  endif()
  if(ARG_PCH)
    target_precompile_headers(${name} PRIVATE ${ARG_PCH})
  endif()
  _torvi_finish(${name})
endfunction()

function(torvi_add_program name)
  cmake_parse_arguments(ARG "" "DIR" "LINKS;PCH" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  _torvi_sources(_srcs "${ARG_DIR}/src")
  add_executable(${name} ${_srcs})
  target_include_directories(${name} PRIVATE "${ARG_DIR}/src")
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  if(ARG_PCH)
    target_precompile_headers(${name} PRIVATE ${ARG_PCH})
  endif()
  _torvi_finish(${name})
endfunction()

# A test program `exe` of `lib` from the sources of `folder` (none: no program), its main
# from `main_lib`, with the extra `links` and precompiled headers `pch`.
function(_torvi_test_program exe lib folder main_lib links pch)
  _torvi_sources(_srcs "${folder}")
  if(NOT _srcs)
    return()
  endif()
  get_filename_component(_dir "${folder}" DIRECTORY)
  add_executable(${exe} ${_srcs})
  target_include_directories(${exe} PRIVATE "${folder}" "${_dir}/src")
  target_link_libraries(${exe} PRIVATE ${lib} ${links} ${main_lib} GTest::gmock Threads::Threads)
  _torvi_test_code(${exe})
  if(pch)
    target_precompile_headers(${exe} PRIVATE ${pch})
  endif()
  _torvi_finish(${exe})
endfunction()

function(torvi_add_tests lib)
  if(NOT TORVI_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "DIR;SHARDS" "LINKS;PCH" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  set(_exe ${lib}_tests)
  _torvi_test_program(${_exe} ${lib} "${ARG_DIR}/tests" test_main "${ARG_LINKS}" "${ARG_PCH}")
  if(NOT TARGET ${_exe})
    return()
  endif()
  if(TORVI_TEST_EACH_ALONE)
    # Tests are listed when ctest runs, not at build time, so a build never waits on them.
    gtest_discover_tests(${_exe}
      WORKING_DIRECTORY "${CMAKE_BINARY_DIR}/bin"
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${_exe}
                 FIXTURES_REQUIRED ${TORVI_BUILD_TREE_FIXTURE})
    return()
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  # A fresh build folder has no run times yet: the shards of the long programs start
  # first, so that no long one is left to run alone at the end.
  _torvi_add_shards(${_exe} ${ARG_SHARDS} ${ARG_SHARDS} offscreen "${_exe}")
endfunction()

# CTest tests `exe`:<i>/<shards>, each running every shards-th test of the program
# (GoogleTest's sharding) on the Qt platform `platform`; with NAME_ALONE after the labels,
# a program of one shard is the test `exe`.
function(_torvi_add_shards exe shards cost platform labels)
  set(_name_alone "${ARGN}")
  math(EXPR _last "${shards} - 1")
  foreach(_shard RANGE ${_last})
    math(EXPR _number "${_shard} + 1")
    set(_test "${exe}:${_number}/${shards}")
    if(shards EQUAL 1 AND _name_alone)
      set(_test "${exe}")
    endif()
    add_test(NAME "${_test}" COMMAND ${exe} WORKING_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
    set_tests_properties("${_test}" PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=${platform};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${_shard}"
      LABELS "${labels}" COST ${cost} FIXTURES_REQUIRED ${TORVI_BUILD_TREE_FIXTURE})
  endforeach()
endfunction()

function(torvi_add_xdisplay_tests lib)
  if(NOT TORVI_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "DIR;SHARDS" "LINKS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  set(_exe ${lib}_xdisplay_tests)
  _torvi_test_program(${_exe} ${lib} "${ARG_DIR}/xdisplay_tests" kit_xdisplay_testing "${ARG_LINKS}" "")
  if(NOT TARGET ${_exe})
    return()
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  # Each shard starts an X server and the program's windows and drives them at a person's
  # pace: the longest shards of the suite. Without run times yet they start first.
  math(EXPR _cost "${ARG_SHARDS} * 4")
  _torvi_add_shards(${_exe} ${ARG_SHARDS} ${_cost} xcb "xdisplay;${_exe}" NAME_ALONE)
endfunction()

# add_subdirectory for each folder that has a CMakeLists.txt yet, so that the tree can
# grow one layer at a time.
function(torvi_add_subdirectories)
  foreach(_dir IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${_dir}/CMakeLists.txt")
      add_subdirectory(${_dir})
    endif()
  endforeach()
endfunction()
