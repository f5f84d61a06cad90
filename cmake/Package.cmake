# The Debian package of the installed program: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME tavrelix)
set(CPACK_PACKAGE_VENDOR "The Tavrelix developers")
set(CPACK_PACKAGE_CONTACT "The Tavrelix developers <developers@tavrelix.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shows and plays the best move of a browser tile game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Tavrelix finds the browser window that shows a single-player tile game, reads the "
       "board from the screen, shows the best square to pick and plays it on request with "
       "the mouse.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tavrelix.example.org/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The run-time libraries come from what the program links, through dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
