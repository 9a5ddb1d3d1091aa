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
# torvi_add_tests(<library> [DIR <folder>] [LINKS <extra deps>...] [PCH <headers>...])
#   Builds <library>_tests from tests/*.cpp. A suite with its own main() (a file named
#   tests/main.cpp) links gmock; the others link gmock_main.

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
  if(ARG_PCH)
    target_precompile_headers(${name} PRIVATE ${ARG_PCH})
  endif()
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
endfunction()

function(torvi_add_tests lib)
  if(NOT TORVI_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "DIR" "LINKS;PCH" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  _torvi_sources(_srcs "${ARG_DIR}/tests")
  if(NOT _srcs)
    return()
  endif()
  set(_exe ${lib}_tests)
  add_executable(${_exe} ${_srcs})
  target_include_directories(${_exe} PRIVATE "${ARG_DIR}/tests" "${ARG_DIR}/src")
  if(EXISTS "${ARG_DIR}/tests/main.cpp")
    set(_gtest GTest::gmock)
  else()
    set(_gtest GTest::gmock_main)
  endif()
  target_link_libraries(${_exe} PRIVATE ${lib} ${ARG_LINKS} ${_gtest} Threads::Threads)
  if(ARG_PCH)
    target_precompile_headers(${_exe} PRIVATE ${ARG_PCH})
  endif()
  # Tests are listed when ctest runs, not at build time, so a build never waits on them.
  gtest_discover_tests(${_exe}
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}/bin"
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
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
