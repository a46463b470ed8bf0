# Run by CPack on the staged files, before it builds the Debian package from them: Debian keeps
# games in /usr/games, and ships programs without symbols or the compiler's notes (.comment,
# .note), as dh_strip does. The lintian overrides, each with its reason, go with the package only.
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT EXISTS ${usr}/bin/brenvik)
  message(FATAL_ERROR "the staged files hold no ${usr}/bin/brenvik")
endif()
file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/bin/brenvik ${usr}/games/brenvik)
file(GLOB left_in_bin ${usr}/bin/*)
if(NOT left_in_bin)
  file(REMOVE_RECURSE ${usr}/bin)
endif()
execute_process(COMMAND ${CPACK_BRENVIK_STRIP} --remove-section=.comment --remove-section=.note
                        ${usr}/games/brenvik COMMAND_ERROR_IS_FATAL ANY)
# The game's Qt plugins, as dh_strip strips shared objects.
file(GLOB plugins ${usr}/lib/brenvik/*/*.so)
foreach(plugin IN LISTS plugins)
  execute_process(COMMAND ${CPACK_BRENVIK_STRIP} --strip-unneeded --remove-section=.comment
                          --remove-section=.note ${plugin} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# file(COPY_FILE), not file(INSTALL): CPack has DESTDIR set, which file(INSTALL) would put in front.
# With nothing to override there is no overrides file.
if(EXISTS ${CPACK_BRENVIK_LINTIAN_OVERRIDES})
  set(overrides ${usr}/share/lintian/overrides/brenvik)
  file(MAKE_DIRECTORY ${usr}/share/lintian/overrides)
  file(COPY_FILE ${CPACK_BRENVIK_LINTIAN_OVERRIDES} ${overrides})
  file(CHMOD ${overrides} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
