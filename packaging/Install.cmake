# Installing the program with its desktop entry and icon, and packaging it for Debian.
include(GNUInstallDirs)

install(TARGETS lumenward RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# On Windows the program is a portable folder, which tools/build-windows lays out: no
# desktop entry, file type or Debian package.
if(WIN32)
    return()
endif()
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/lumenward.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The state file type, so that file managers offer the program for states; the Debian
# packages of shared-mime-info and desktop-file-utils update their caches by trigger.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/lumenward-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME lumenward.xml)
# What software centres show: summary, description, screenshots and releases.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/org.example.lumenward_editor.lumenward.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is the About picture's emblem at a standard size, made at build time.
set(LUMENWARD_ICON_SIZE 64)
set(lumenward_icon ${CMAKE_CURRENT_BINARY_DIR}/packaging/lumenward.png)
add_custom_command(
    OUTPUT ${lumenward_icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
    COMMAND ${LUMENWARD_MAKE_ICON} ${CMAKE_CURRENT_SOURCE_DIR}/pictures/about.png ${lumenward_icon}
            ${LUMENWARD_ICON_SIZE}
    DEPENDS ${LUMENWARD_MAKE_ICON} lumenward_host_make_icon ${CMAKE_CURRENT_SOURCE_DIR}/pictures/about.png
    COMMENT "Making the desktop icon")
add_custom_target(lumenward_icon ALL DEPENDS ${lumenward_icon})
install(FILES ${lumenward_icon}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${LUMENWARD_ICON_SIZE}x${LUMENWARD_ICON_SIZE}/apps)

if(BUILD_TESTING)
    # The install tree holds the program, a valid desktop entry, the icon, the state file
    # type and valid metainfo.
    add_test(NAME install_tree
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/build/install-tree.sh
                     ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${LUMENWARD_ICON_SIZE}
                     ${CMAKE_CURRENT_SOURCE_DIR}/samples/demo.zs1)
    set_tests_properties(install_tree PROPERTIES TIMEOUT ${LUMENWARD_TEST_TIMEOUT} LABELS "build;slow")
endif()

# cpack -G DEB in the build folder makes a Debian package; dpkg-shlibdeps finds the
# Qt and system libraries the program needs.
set(CPACK_PACKAGE_NAME lumenward)
set(CPACK_PACKAGE_VENDOR "The Lumenward editor team")
set(CPACK_PACKAGE_CONTACT "editor@lumenward-editor.example.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Save state editor for the SNES role-playing game Lumenward")
set(CPACK_PACKAGE_DESCRIPTION
    "Opens a save state of Lumenward made with ZSNES, Snes9x, RetroArch (with its Snes9x, \
snes9x2010, bsnes-mercury, bsnes or bsnes-hd core) or Mednafen, and edits the characters' \
statistics, the party, the items, the spells, the enemies of the stored battle and a few \
game settings, writing each value back in place.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Lumenward editor team <editor@lumenward-editor.example.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://lumenward-editor.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window needs a Qt platform plugin, which no library of the program links, so
# dpkg-shlibdeps cannot find it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own texts (the file dialog's buttons, for one) in the user's language, beside the
# program's translations, which it carries itself.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)

if(BUILD_TESTING)
    # The package's control data: its dependencies and its description.
    add_test(NAME debian_package
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/build/debian-package.sh ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR})
    set_tests_properties(debian_package PROPERTIES TIMEOUT ${LUMENWARD_TEST_TIMEOUT} LABELS "build;slow")
endif()
