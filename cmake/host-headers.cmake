# Header-only libraries of the build machine, offered to a cross build.
# The Windows compiler must not see the build machine's /usr/include as a
# whole (its C library headers are not Windows'), so each library gets an
# include folder of its own in the build folder that links to its headers
# alone, and a package configuration that find_package() picks up.
#
#   capcode_offer_host_headers(PACKAGE TARGET HEADER_DIR CONFIG_DIR)
#
# makes find_package(PACKAGE) give the interface target TARGET with
# HEADER_DIR (for example /usr/include/nlohmann) reachable by its own name,
# and takes the version check from the build machine's CONFIG_DIR.
function(capcode_offer_host_headers package target header_dir config_dir)
  if(NOT EXISTS "${header_dir}" OR NOT EXISTS "${config_dir}/${package}ConfigVersion.cmake")
    return()
  endif()
  set(root "${PROJECT_BINARY_DIR}/host-headers/${package}")
  get_filename_component(name "${header_dir}" NAME)
  file(MAKE_DIRECTORY "${root}/include")
  file(CREATE_LINK "${header_dir}" "${root}/include/${name}" SYMBOLIC)
  file(COPY "${config_dir}/${package}ConfigVersion.cmake" DESTINATION "${root}")
  file(WRITE "${root}/${package}Config.cmake"
       "if(NOT TARGET ${target})\n"
       "  add_library(${target} INTERFACE IMPORTED)\n"
       "  set_target_properties(${target} PROPERTIES\n"
       "    INTERFACE_INCLUDE_DIRECTORIES \"${root}/include\")\n"
       "endif()\n")
  set(${package}_DIR "${root}" CACHE PATH "Configuration of ${package} for the cross build" FORCE)
endfunction()
