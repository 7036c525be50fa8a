# Where `cmake --install` puts the game, as a Linux desktop looks for it: the program in bin/, the content in
# share/fizzwick/, which the program looks in when it finds no content beside or above itself, and the desktop's menu
# entry, icons and software-centre description. DESTDIR stages it all for a package.
include(GNUInstallDirs)

set(QUILL_APPLICATION_ID org.fizzwick.Fizzwick2)

if(TARGET fizzwick)
    install(TARGETS fizzwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/fizzwick)
install(FILES dist/linux/${QUILL_APPLICATION_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/linux/${QUILL_APPLICATION_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY dist/linux/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES content/art/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QUILL_APPLICATION_ID}.svg)

# A build whose layers are shared libraries installs them too, where the installed program looks for them.
if(QUILL_SHARED_LAYERS AND TARGET fizzwick)
    set(layerFolder ${CMAKE_INSTALL_LIBDIR}/fizzwick)
    foreach(layer IN LISTS QUILL_LAYERS)
        install(TARGETS ${layer}.Layer LIBRARY DESTINATION ${layerFolder})
        set_target_properties(${layer}.Layer PROPERTIES INSTALL_RPATH "$ORIGIN")
    endforeach()
    set_target_properties(fizzwick PROPERTIES INSTALL_RPATH "$ORIGIN/../${layerFolder}")
endif()

# Last, a list of every file that the install wrote, itself included, kept in the prefix beside the content: the build
# folder's install_manifest.txt is written anew by each install from it, a staged one or one to another prefix among
# them, and then names none of this one's files. Its paths are those of the prefix, without DESTDIR, as CMake's are.
set(QUILL_INSTALLED_FILES ${CMAKE_INSTALL_DATADIR}/fizzwick/installed-files.txt)
install(CODE "set(QUILL_INSTALLED_FILES \"${QUILL_INSTALLED_FILES}\")")
install(CODE [[
    set(listPath "${CMAKE_INSTALL_PREFIX}/${QUILL_INSTALLED_FILES}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${listPath}")
    list(JOIN CMAKE_INSTALL_MANIFEST_FILES "\n" listed)
    message(STATUS "Installing: $ENV{DESTDIR}${listPath}")
    file(WRITE "$ENV{DESTDIR}${listPath}" "${listed}\n")
]])
