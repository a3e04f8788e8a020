# `cmake --install build`: the game finds its data in ../share/vortaxa, wherever the prefix is.
install(TARGETS vortaxa vortaxa-relay DESTINATION bin)
install(DIRECTORY assets DESTINATION share/vortaxa)
install(FILES packaging/vortaxa.desktop DESTINATION share/applications)
install(FILES packaging/vortaxa.svg DESTINATION share/icons/hicolor/scalable/apps)
# Tells the desktop that the game opens invitation links. A staged install leaves that to its package.
install(CODE [[
    find_program(update_desktop_database update-desktop-database)
    if(update_desktop_database AND NOT DEFINED ENV{DESTDIR})
        execute_process(COMMAND ${update_desktop_database} ${CMAKE_INSTALL_PREFIX}/share/applications)
    endif()
]])
