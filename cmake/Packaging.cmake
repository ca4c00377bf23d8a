# What `cmake --install` lays out and what `make package` puts into the Debian package:
#   bin/zindaro
#   libexec/zindaro/zindaro-net.so    the network module, opened for a game across machines, and
#   libexec/zindaro/zindaro-sound.so  the sound module, opened where a sound server may answer
#                                     (in lib/ the Debian package would have to run ldconfig)
#   share/zindaro/Data/...            pictures, music, the font and its licence
#   share/zindaro/zindarohelp.html    the help page, beside the Data folder
#   share/zindaro/translations/zindaro_LANG.qm   the texts in each shipped language
#   share/applications/ID.desktop, share/metainfo/ID.metainfo.xml
#   share/icons/hicolor/SIZExSIZE/apps/ID.png, share/icons/hicolor/scalable/apps/ID.svg
#   share/man/man6/zindaro.6.gz, share/doc/zindaro/{README.md,copyright,changelog.gz}
# ID is ZINDARO_APP_ID; the window uses the same icon and id.

set(ZINDARO_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
file(MAKE_DIRECTORY ${ZINDARO_DIST_DIR})
configure_file(dist/zindaro.desktop.in ${ZINDARO_DIST_DIR}/${ZINDARO_APP_ID}.desktop @ONLY)
configure_file(dist/zindaro.metainfo.xml.in ${ZINDARO_DIST_DIR}/${ZINDARO_APP_ID}.metainfo.xml @ONLY)
configure_file(dist/zindaro.6 ${ZINDARO_DIST_DIR}/zindaro.6 @ONLY)

# The copyright file: the program's licence, then the display font's.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE ZINDARO_LICENSE_TEXT)
file(READ ${LOBSTER_LICENCE} ZINDARO_FONT_LICENCE_TEXT)
file(WRITE ${ZINDARO_DIST_DIR}/copyright
  "Zindaro\nhttps://zindaro.example.org\n\n"
  "The program is under the MIT licence:\n\n${ZINDARO_LICENSE_TEXT}\n"
  "The display font, Data/LobsterTwo-BoldItalic.otf, is under the SIL Open Font License;\n"
  "its copyright notice follows.\n\n${ZINDARO_FONT_LICENCE_TEXT}")

# Debian keeps manual pages and changelogs compressed, without time stamps.
foreach(pair "${ZINDARO_DIST_DIR}/zindaro.6|zindaro.6.gz" "${CMAKE_SOURCE_DIR}/dist/changelog|changelog.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 plain)
  list(GET pair 1 packed)
  add_custom_command(OUTPUT ${ZINDARO_DIST_DIR}/${packed}
    COMMAND sh -c "gzip -9nc '${plain}' > '${ZINDARO_DIST_DIR}/${packed}'"
    DEPENDS ${plain} VERBATIM)
  list(APPEND ZINDARO_PACKED ${ZINDARO_DIST_DIR}/${packed})
endforeach()
add_custom_target(zindaro_dist ALL DEPENDS ${ZINDARO_PACKED})

# Installing (and packaging, which installs first) takes the build as it is: `make install`
# builds before, and the package test must not rebuild the project it packs.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS zindaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS zindaro-net zindaro-sound LIBRARY DESTINATION ${ZINDARO_INSTALL_MODULEDIR})
install(DIRECTORY ${ZINDARO_DATA_DIR}/ DESTINATION ${ZINDARO_INSTALL_DATADIR}/Data
  PATTERN .stamp EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/zindarohelp.html DESTINATION ${ZINDARO_INSTALL_DATADIR})
install(FILES ${ZINDARO_QM_FILES} DESTINATION ${ZINDARO_INSTALL_DATADIR}/translations)
install(FILES ${ZINDARO_DIST_DIR}/${ZINDARO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZINDARO_DIST_DIR}/${ZINDARO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${ZINDARO_ICON_SIZES})
  install(FILES ${ZINDARO_ICON_DIR}/icon-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${ZINDARO_APP_ID}.png)
endforeach()
install(FILES ${ZINDARO_ICON_DIR}/icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${ZINDARO_APP_ID}.svg)
install(FILES ${ZINDARO_DIST_DIR}/zindaro.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${ZINDARO_DIST_DIR}/copyright ${ZINDARO_DIST_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zindaro)

# `make package`: a Debian package installing under /usr, the program in /usr/games.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zindaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "The Zindaro developers <hello@zindaro.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D dice game for one to five players")
# Debian shows the long description as it is: lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
Five dice fall into an open wooden box, bounce off the floor, the walls and
each other, roll and come to rest; the faces that point up are the throw. A
turn has up to three throws: hold the dice you like, throw the others again,
then record the dice in one row of the score sheet.

Classic games are for one to five players, each with a sheet of their own;
professional games for two players sharing one sheet. Players can be people
or computer players. The view turns and zooms with the mouse; two themes,
sound and music.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zindaro.example.org)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so not found by shlibdeps (which finds what the modules link, Qt
# Multimedia and libpulse among it): the music (Ogg Vorbis, WAV) goes through Qt Multimedia's
# GStreamer backend to PulseAudio or PipeWire.
# The game history goes through Qt SQL's SQLite driver, a plugin too.
# The display font is the packaged one (see dist/deb-layout.cmake).
# The fonts: the display face, and the fallbacks for the scripts it lacks in players' names
# (Greek, Cyrillic, Arabic, Hebrew: Noto's core families; Chinese, Japanese, Korean: the
# Droid fallback face, a seventh the size of Noto's CJK package).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, libqt6sql6-sqlite, fonts-lobstertwo, fonts-noto-core, fonts-droid-fallback")
# Qt's own texts (the names of keys, the buttons of message boxes) in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/dist/deb-layout.cmake)
set(CPACK_STRIP_FILES ON)
include(CPack)
