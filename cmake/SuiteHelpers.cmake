# suite_gtest(<name> SOURCES <files...> LIBS <targets...>)
# Builds one GoogleTest program and registers it with CTest. Tests run with
# the source tree's fixture folder in SUITE_FIXTURES and the program folder
# in SUITE_PROGRAM_DIR, and Qt tests without a display.
function(suite_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} suite_test_headers GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
      SUITE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
      SUITE_PROGRAM_DIR="${PROGRAM_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# suite_data_file(<source file> [<name in the program folder>])
# Copies a data file the programs ship into the program folder at build time.
function(suite_data_file src)
  get_filename_component(default_name ${src} NAME)
  set(dest_name ${default_name})
  if(ARGC GREATER 1)
    set(dest_name ${ARGV1})
  endif()
  configure_file(${src} ${PROGRAM_DIR}/${dest_name} COPYONLY)
endfunction()

# suite_headers(<target> <PUBLIC|PRIVATE|INTERFACE> <path>...)
# Makes the headers under each path (a source folder or one file, relative to
# the source root) reachable as "<path>/x.h" for the targets that link
# <target> (PUBLIC, INTERFACE) or for <target> itself (PUBLIC, PRIVATE), and
# for nobody else. Each target gets an include folder of its own in the build
# tree with a link per path, e.g.
#   <build>/include/kosmcalc_model/kosmcalc/model -> <source>/kosmcalc/model
# No target adds the source root, so including a header of a module that the
# target does not link fails to build: layers can only point down.
function(suite_headers target scope)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(path IN LISTS ARGN)
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# suite_programs_target(<name> <source folder>...)
# Adds the target <name> that builds every program defined in the folders
# (and in the folders below them): what the program folder ships, and
# nothing the tests, benchmarks or fuzz targets add. The data files need no
# build; configuring copies them.
function(suite_programs_target name)
  set(programs)
  set(folders ${ARGN})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        list(APPEND programs ${target})
      endif()
    endforeach()
    get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${below})
  endwhile()
  add_custom_target(${name})
  add_dependencies(${name} ${programs})
endfunction()
