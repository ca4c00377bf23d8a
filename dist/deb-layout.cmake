# Run by CPack on the staged tree, before the Debian package is made from it. Two differences
# from a plain install, both Debian's rules:
#  - games live in /usr/games (the Data folder is still ../share/zindaro/Data from there);
#  - the display font comes from the fonts-lobstertwo package the game depends on, through a
#    link, instead of a second copy.
set(root "${CPACK_TEMPORARY_DIRECTORY}/usr")
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/zindaro" "${root}/games/zindaro")
file(REMOVE_RECURSE "${root}/bin")
file(REMOVE "${root}/share/zindaro/Data/LobsterTwo-BoldItalic.otf")
file(CREATE_LINK "../../fonts/opentype/lobstertwo/LobsterTwo-BoldItalic.otf"
  "${root}/share/zindaro/Data/LobsterTwo-BoldItalic.otf" SYMBOLIC)
