# The program is built in layers, each a static library that may use only the layers below
# it: core (plain C++) <- data, print <- ui <- app. A layer's headers are reached as
# "<layer>/<File>.h" through an include folder of its own in the build tree,
# include/<layer>/<layer>, a link to the layer's sources. A layer publishes only that
# folder, so a source sees the headers of its own layer and of the layers its library links,
# and a header of any other layer is not found. Nothing publishes the repository root.
set(QUINROL_LAYER_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)

# Fails the configure step when a file of the given patterns in <dir> is not in the list:
# a source that is not listed would otherwise be left out of the build without a word.
function(quinrol_check_listed dir patterns)
  set(listed)
  foreach(file ${ARGN})
    get_filename_component(path ${file} ABSOLUTE BASE_DIR ${dir})
    list(APPEND listed ${path})
  endforeach()
  set(globs)
  foreach(pattern ${patterns})
    list(APPEND globs ${dir}/${pattern})
  endforeach()
  file(GLOB present CONFIGURE_DEPENDS ${globs})
  foreach(path ${present})
    if(NOT path IN_LIST listed)
      file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${path})
      file(RELATIVE_PATH list_file ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_LIST_FILE})
      message(FATAL_ERROR "${shown} is not built: add it to the list in ${list_file}")
    endif()
  endforeach()
endfunction()

# quinrol_publish_layer(<target> <layer>): <target> publishes the include folder of <layer>.
function(quinrol_publish_layer target layer)
  set(include_dir ${QUINROL_LAYER_INCLUDE_ROOT}/${layer})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_dir}/${layer} SYMBOLIC)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${include_dir}>)
endfunction()

# quinrol_add_layer(<target> <layer> <source>...): the layer's library from the sources of
# the current folder, every .cpp and .h of which must be listed. Link it to the layers
# below it with target_link_libraries.
function(quinrol_add_layer target layer)
  quinrol_check_listed(${CMAKE_CURRENT_SOURCE_DIR} "*.cpp;*.h" ${ARGN})
  add_library(${target} STATIC ${ARGN})
  quinrol_publish_layer(${target} ${layer})
endfunction()
