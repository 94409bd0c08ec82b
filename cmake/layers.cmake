# The layers: one library target per module, its sources named one by one, linked
# only to the layers it may use. Every layer is recorded (its folders, files and
# dependencies) so that the layering tests can check includes and links against
# the same declarations the build uses.

set(QUILLET_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)

# Records a layer for the checks without building anything: FOLDERS and FILES are
# relative to src/, DEPENDS names other recorded layers.
function(quillet_layer_record name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;FILES;DEPENDS")
  set_property(GLOBAL APPEND PROPERTY QUILLET_LAYERS ${name})
  set_property(GLOBAL PROPERTY QUILLET_LAYER_FOLDERS_${name} ${ARG_FOLDERS})
  set_property(GLOBAL PROPERTY QUILLET_LAYER_FILES_${name} ${ARG_FILES})
  set_property(GLOBAL PROPERTY QUILLET_LAYER_DEPENDS_${name} ${ARG_DEPENDS})
endfunction()

# The src/-relative form of paths given relative to the current folder.
function(quillet_relative_to_src out)
  set(result)
  foreach(path ${ARGN})
    cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${QUILLET_SOURCE_ROOT})
    string(REGEX REPLACE "/$" "" path "${path}")
    list(APPEND result ${path})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# quillet_layer(NAME [FOLDER dir] SOURCES files... DEPENDS layers... LIBRARIES libs...)
# A static library of SOURCES (relative to the current folder); with no sources
# yet, an interface target that its users can already link. FOLDER (default: the
# current folder) and the folders of the sources belong to this layer. DEPENDS are
# the lower layers it uses, LIBRARIES the system libraries it links.
function(quillet_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FOLDER" "SOURCES;DEPENDS;LIBRARIES")
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER .)
  endif()
  set(compiled ${ARG_SOURCES})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(compiled)
    add_library(${name} STATIC ${ARG_SOURCES})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE ${ARG_SOURCES})
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${QUILLET_SOURCE_ROOT})
  target_link_libraries(${name} ${scope} ${ARG_DEPENDS} ${ARG_LIBRARIES})

  quillet_relative_to_src(files ${ARG_SOURCES})
  quillet_relative_to_src(folders ${ARG_FOLDER})
  foreach(file ${files})
    cmake_path(GET file PARENT_PATH folder)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  quillet_layer_record(${name} FOLDERS ${folders} FILES ${files} DEPENDS ${ARG_DEPENDS})
endfunction()

# quillet_program(TARGET OUTPUT_NAME SOURCE DEPENDS layers...): one of the three
# entries, built into dist/.
function(quillet_program target output source)
  cmake_parse_arguments(PARSE_ARGV 3 ARG "" "" "DEPENDS")
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${output}
                        RUNTIME_OUTPUT_DIRECTORY ${DIST_DIR})
  quillet_relative_to_src(file ${source})
  set_property(GLOBAL APPEND PROPERTY QUILLET_PROGRAM_FILES ${file})
  set_property(GLOBAL APPEND PROPERTY QUILLET_PROGRAM_DEPENDS ${ARG_DEPENDS})
endfunction()

# The layers a layer may include: itself and everything it depends on, directly or
# not.
function(quillet_layer_closure name out)
  set(seen ${name})
  set(queue ${name})
  while(queue)
    list(POP_FRONT queue current)
    get_property(depends GLOBAL PROPERTY QUILLET_LAYER_DEPENDS_${current})
    foreach(dependency ${depends})
      if(NOT dependency IN_LIST seen)
        list(APPEND seen ${dependency})
        list(APPEND queue ${dependency})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# A layer whose code calls a layer it does not link fails to link here: the whole
# library goes into a program that links only its declared dependencies.
function(quillet_link_check name)
  get_target_property(type ${name} TYPE)
  if(NOT type STREQUAL "STATIC_LIBRARY")
    return()
  endif()
  add_executable(link_check_${name} ${PROJECT_SOURCE_DIR}/cmake/link_check_main.cpp)
  target_link_libraries(link_check_${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
  set_target_properties(link_check_${name} PROPERTIES
                        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/link-checks)
endfunction()

# After the last layer: the programs' record, the link checks and the file the
# include check reads.
function(quillet_layers_done)
  get_property(program_files GLOBAL PROPERTY QUILLET_PROGRAM_FILES)
  get_property(program_depends GLOBAL PROPERTY QUILLET_PROGRAM_DEPENDS)
  list(REMOVE_DUPLICATES program_depends)
  quillet_layer_record(quillet_programs FOLDERS apps FILES ${program_files}
                       DEPENDS ${program_depends})

  get_property(layers GLOBAL PROPERTY QUILLET_LAYERS)
  set(text "# Written by CMake from the layers' declarations.\n")
  string(APPEND text "set(LAYERS ${layers})\n")
  set(owners)
  foreach(layer ${layers})
    get_property(folders GLOBAL PROPERTY QUILLET_LAYER_FOLDERS_${layer})
    get_property(files GLOBAL PROPERTY QUILLET_LAYER_FILES_${layer})
    quillet_layer_closure(${layer} allowed)
    foreach(folder ${folders})
      if(folder IN_LIST owners)
        message(FATAL_ERROR "src/${folder} belongs to two layers; give each layer its own folder")
      endif()
      list(APPEND owners ${folder})
    endforeach()
    string(APPEND text "set(FOLDERS_${layer} ${folders})\n")
    string(APPEND text "set(FILES_${layer} ${files})\n")
    string(APPEND text "set(ALLOWED_${layer} ${allowed})\n")
    if(TARGET ${layer})
      quillet_link_check(${layer})
    endif()
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/layers.cmake "${text}")
endfunction()
