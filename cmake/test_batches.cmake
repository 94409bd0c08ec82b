# quillet_test_batches(TARGET): the test program TARGET compiles its files eight to a
# unit (a unity build). GoogleTest's headers are most of a test file's compile time,
# and a unit parses them once; the files of a program therefore share their
# file-scope names. A unit includes its files by their paths under tests/, so that it
# reads the same in every clone and the compiler cache shares it. A file given path
# definitions of its own (quillet_test_paths, called before) is compiled alone.
set(QUILLET_TEST_BATCH_SIZE 8)

function(quillet_test_batches target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_dir ${target} SOURCE_DIR)
  set(included)
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${target_dir})
    get_source_file_property(definitions ${source} TARGET_DIRECTORY ${target}
                             COMPILE_DEFINITIONS)
    if(NOT definitions)
      cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/tests
                 OUTPUT_VARIABLE path)
      list(APPEND included "#include \"${path}\"\n")
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES
                                  HEADER_FILE_ONLY ON)
    endif()
  endforeach()
  list(LENGTH included count)
  set(size ${QUILLET_TEST_BATCH_SIZE})
  set(unit 0)
  foreach(first RANGE 0 ${count} ${size})
    if(first EQUAL count)
      break()
    endif()
    list(SUBLIST included ${first} ${size} lines)
    string(JOIN "" text ${lines})
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_units/unit_${unit}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${text}" @ONLY)
    target_sources(${target} PRIVATE ${file})
    math(EXPR unit "${unit} + 1")
  endforeach()
endfunction()
