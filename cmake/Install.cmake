# Where the game goes when installed (cmake --install, or the .deb that CPack makes), and the
# build tree laid out the same way so that both programs find their content next to themselves:
#   bin/railmag, bin/railmag-headless (games/ in the Debian package, as Debian keeps games)
#   share/railmag/content/            scenes, templates, assets, models
#   share/applications/railmag.desktop, share/icons/hicolor/NxN/apps/railmag.png (16 to 512)
#   share/man/man6/railmag.6.gz, railmag-headless.6.gz (where help2man is installed)
#   share/doc/railmag/copyright, changelog.gz
include(GNUInstallDirs)

# Who answers for the package; a packager sets their own.
set(RAILMAG_MAINTAINER "Railmag developers <maintainers@railmag.invalid>" CACHE STRING
    "The Debian package's maintainer, as 'Name <address>'")

# In the build tree share/railmag/content is the source tree's content folder itself, so an edit
# to a scene shows at the next run without a build.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share/railmag)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/share/railmag/content SYMBOLIC)

# The menu icons are painted by code at build time, at every size the desktop themes ask for.
set(railmag_icons)
foreach(size 16 22 24 32 48 64 128 256 512)
  set(dir ${PROJECT_BINARY_DIR}/share/icons/hicolor/${size}x${size}/apps)
  add_custom_command(OUTPUT ${dir}/railmag.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND railmag-icon ${dir}/railmag.png ${size}
    DEPENDS railmag-icon
    COMMENT "Painting the ${size} px menu icon")
  list(APPEND railmag_icons ${dir}/railmag.png)
  install(FILES ${dir}/railmag.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(railmag_icon ALL DEPENDS ${railmag_icons})

# The manual pages are made from the programs' own --help and --version by Debian's help2man,
# where it is installed (scripts/package.sh installs it).
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(railmag_manuals)
  set(summary_railmag "one-finger 3D runner game")
  set(summary_railmag-headless "the Railmag game without a display: bot, replay, balance report")
  foreach(program railmag railmag-headless)
    set(page ${PROJECT_BINARY_DIR}/share/man/man6/${program}.6)
    add_custom_command(OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/share/man/man6
      COMMAND ${HELP2MAN} --no-info --section=6 --source=Railmag "--name=${summary_${program}}"
              --output=${page} $<TARGET_FILE:${program}>
      COMMAND gzip -9nf ${page}
      DEPENDS ${program}
      COMMENT "Writing the manual page of ${program}"
      VERBATIM)
    list(APPEND railmag_manuals ${page}.gz)
  endforeach()
  add_custom_target(railmag_manuals ALL DEPENDS ${railmag_manuals})
  install(FILES ${railmag_manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()

# Debian wants a native package's changelog compressed with no time stamp in it.
set(railmag_changelog ${PROJECT_BINARY_DIR}/share/doc/railmag/changelog.gz)
add_custom_command(OUTPUT ${railmag_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/share/doc/railmag
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/share/doc/railmag/changelog
  COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/share/doc/railmag/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(railmag_changelog ALL DEPENDS ${railmag_changelog})

install(TARGETS railmag railmag-headless RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/railmag/content)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/railmag.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${railmag_changelog}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/railmag)

# cpack -G DEB in the build folder makes railmag_<version>_<arch>.deb; its Depends come from the
# programs' shared libraries, plus the font the text is drawn with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME railmag)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-finger 3D runner: steer a magnet to catch ammo, then the gun that fires it")
set(CPACK_PACKAGE_DESCRIPTION
"Railmag is a runner game played with one finger. The character runs along
the track by itself; the player only drags sideways, switching between
steering a magnet that catches ammo, pulls chains off gates and empties
money boxes, and steering the character whose gun fires that ammo at gates,
targets and enemies. At the road's end a magnet pulls bullets off piles
that pay out money, and upgrades are bought between levels.

The package also carries five further modes (runner gates, merge gates,
runner merge, merge clicker and arcade idle) and railmag-headless, which
plays the game without a display: a bot, record and replay of sessions,
and a balance report.")
set(CPACK_PACKAGE_CONTACT "${RAILMAG_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RAILMAG_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Debian keeps a game's programs in /usr/games; the programs find their content from there too
# (../share/railmag/content).
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianGamesDir.cmake)
include(CPack)
