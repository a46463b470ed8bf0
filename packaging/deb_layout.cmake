# Run by CPack on the staged files, before it builds the Debian package from them: Debian keeps
# games in /usr/games, and ships programs without symbols or the compiler's notes (.comment,
# .note), as dh_strip does.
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
