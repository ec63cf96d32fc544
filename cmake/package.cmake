# The Debian package made by `cpack -G DEB` in the build folder; its files are the install rules,
# plus the copyright file and the Debian changelog that a package must carry. Library dependencies
# come from dpkg-shlibdeps (package dpkg-dev), so an ALSA build names libasound2 and a build with
# system keymaps libxkbcommon0; the keymaps themselves are the XKB data's.
set(ZU_PACKAGE_MAINTAINER "zu developers <zu@example.org>" CACHE STRING
    "Maintainer named in the Debian package and its changelog: \"Name <address>\"")
set(ZU_PACKAGE_RELEASE 1 CACHE STRING "Debian revision of the package, the part after the version's dash")
set(ZU_PACKAGE_VERSION ${PROJECT_VERSION}-${ZU_PACKAGE_RELEASE})

# Made at configure time, so that an install never depends on which targets were built.
set(ZU_DEBIAN_DOCS ${CMAKE_BINARY_DIR}/debian-docs)
file(MAKE_DIRECTORY ${ZU_DEBIAN_DOCS})
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/copyright.in ${ZU_DEBIAN_DOCS}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/changelog.in ${ZU_DEBIAN_DOCS}/changelog.Debian @ONLY)
zu_gzip(${ZU_DEBIAN_DOCS}/changelog.Debian ${ZU_DEBIAN_DOCS}/changelog.Debian.gz)
install(FILES ${ZU_DEBIAN_DOCS}/copyright ${ZU_DEBIAN_DOCS}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME zu)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZU_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch-typing tutor for the terminal")
set(CPACK_PACKAGE_DESCRIPTION "zu teaches touch typing on an 80 x 25 text screen. An on-screen
keyboard lights the next key and two on-screen hands show the finger to use;
after every line zu shows keys per minute, accuracy and words per minute.
It has a course, letter, sentence and text practice and a falling-words game,
and keeps the course place and the total practice time between runs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZU_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZU_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The drill takes its words from the system dictionary, and the keymaps come from the XKB data.
set(zu_recommends wamerican)
if(ZU_SYSTEM_KEYMAPS)
  list(APPEND zu_recommends xkb-data)
endif()
list(JOIN zu_recommends ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)

# Which optional parts the package holds; cpack refuses one that lacks any unless asked.
option(ZU_PACKAGE_PARTIAL "Let cpack make a Debian package without sound or the system's keyboard layouts" OFF)
get_property(zu_sound GLOBAL PROPERTY ZU_SOUND)
set(ZU_PACKAGE_HELD "")
set(ZU_PACKAGE_MISSING "")
if(zu_sound)
  list(APPEND ZU_PACKAGE_HELD "sound (ALSA)")
else()
  list(APPEND ZU_PACKAGE_MISSING "sound (libasound2-dev)")
endif()
if(ZU_SYSTEM_KEYMAPS)
  list(APPEND ZU_PACKAGE_HELD "the system's keyboard layouts (libxkbcommon)")
else()
  list(APPEND ZU_PACKAGE_MISSING "the system's keyboard layouts (libxkbcommon-dev)")
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/package_parts.cmake.in ${CMAKE_BINARY_DIR}/package_parts.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/package_parts.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/package_parts.cmake)
find_program(ZU_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT ZU_DPKG_SHLIBDEPS)
  zu_left_out("the Debian package" "dpkg-shlibdeps (dpkg-dev) was not found to name its dependencies")
endif()

include(CPack)
