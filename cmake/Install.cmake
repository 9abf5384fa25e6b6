# Where the game goes when installed (cmake --install, or the .deb that CPack makes), and the
# build tree laid out the same way so that both programs find their content next to themselves:
#   bin/railmag, bin/railmag-headless
#   share/railmag/content/            scenes, templates, assets, models
#   share/applications/railmag.desktop, share/icons/hicolor/256x256/apps/railmag.png
include(GNUInstallDirs)

# In the build tree share/railmag/content is the source tree's content folder itself, so an edit
# to a scene shows at the next run without a build.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share/railmag)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/share/railmag/content SYMBOLIC)

# The menu icon is painted by code at build time.
set(railmag_icon ${CMAKE_BINARY_DIR}/share/icons/hicolor/256x256/apps/railmag.png)
add_custom_command(OUTPUT ${railmag_icon}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/share/icons/hicolor/256x256/apps
  COMMAND railmag-icon ${railmag_icon} 256
  DEPENDS railmag-icon
  COMMENT "Painting the menu icon")
add_custom_target(railmag_icon ALL DEPENDS ${railmag_icon})

install(TARGETS railmag railmag-headless RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/railmag/content)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/railmag.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${railmag_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# cpack -G DEB in the build folder makes railmag_<version>_<arch>.deb; its Depends come from the
# programs' shared libraries, plus the font the text is drawn with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME railmag)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "One-finger 3D runner: steer a magnet to catch ammo, then the gun that fires it")
set(CPACK_PACKAGE_CONTACT "Railmag developers <railmag@localhost>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Railmag developers <railmag@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
