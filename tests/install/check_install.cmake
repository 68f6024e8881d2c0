# Installs the build into a fresh prefix and checks that the game, its menu entry, its
# software-centre entry and its icons land where freedesktop conventions put them; validates
# the software-centre entry with appstreamcli (scripts/setup installs it), and the menu
# entry when desktop-file-validate is on this machine.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(desktop ${PREFIX}/share/applications/${APP_ID}.desktop)
set(metainfo ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
foreach(file bin/coinville share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
             share/icons/hicolor/64x64/apps/coinville.png
             share/icons/hicolor/256x256/apps/coinville.png)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# The menu entry starts the installed program by the name it was installed under.
file(STRINGS ${desktop} exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=coinville")
  message(FATAL_ERROR "unexpected ${exec}")
endif()

find_program(validate desktop-file-validate)
if(validate)
  execute_process(COMMAND ${validate} ${desktop} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate rejects ${desktop}")
  endif()
endif()

find_program(appstreamcli appstreamcli)
if(NOT appstreamcli)
  message(FATAL_ERROR "appstreamcli is missing: scripts/setup installs it (Debian package appstream)")
endif()
# The whole installed tree, so that the entry's file name, its id and its menu entry agree.
execute_process(COMMAND ${appstreamcli} validate-tree --no-net ${PREFIX}
                RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli rejects the software-centre entry:\n${report}")
endif()
