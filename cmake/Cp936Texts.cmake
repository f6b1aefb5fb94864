# velantrix_cp936_texts(TARGET)
#
# TARGET holds texts in code page 936, as the program does, whichever the
# compiler: each of its C++ sources, written in UTF-8, is compiled from a copy
# in the build tree whose narrow literals carry their code page 936 bytes as
# octal escapes (Cp936Literals.py). Call it where TARGET is made, after its
# sources are listed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(velantrix_cp936_texts target)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Cp936Literals.py)
  get_target_property(sources ${target} SOURCES)
  set(compiled)
  set(source_dirs)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE input)
    if(NOT input MATCHES "\\.cpp$")
      list(APPEND compiled ${source})
      continue()
    endif()
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${input})
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_cp936/${relative})
    add_custom_command(OUTPUT ${output}
      COMMAND Python3::Interpreter ${script} ${input} ${output}
      DEPENDS ${input} ${script}
      VERBATIM)
    list(APPEND compiled ${output})
    # The copy's own directory is not the source's: quoted includes beside it.
    cmake_path(GET input PARENT_PATH dir)
    list(APPEND source_dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES source_dirs)
  set_property(TARGET ${target} PROPERTY SOURCES ${compiled})
  target_include_directories(${target} PRIVATE ${source_dirs})
endfunction()
