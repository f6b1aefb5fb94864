# velantrix_include_root(TARGET PUBLIC|PRIVATE|INTERFACE NAME DIR)
#
# Gives TARGET an include directory in the build tree that holds one entry,
# NAME, a link to DIR: #include "NAME/File.h" then reaches DIR's headers and
# nothing beside them. A target that includes another's headers has to link it.
function(velantrix_include_root target scope name dir)
  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${name}")
    file(CREATE_LINK "${dir}" "${root}/${name}" SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} "${root}")
endfunction()
