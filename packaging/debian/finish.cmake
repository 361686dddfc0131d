# Run by CPack on the package it has written: the modes of the .deb's
# members fixed, as no umask may change them.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/member_modes.sh" "${package}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
