# The Debian package that cpack builds: trellin_VERSION_ARCH.deb with both
# programs, the manual page and the desktop entry, its dependencies read off
# the programs' shared libraries by dpkg-shlibdeps.
include(GNUInstallDirs)
# dtl's licence asks for its notice beside the binaries built with it.
install(FILES ${PROJECT_SOURCE_DIR}/doc/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/trellin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trellin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Trellin maintainers <maintainers@users.noreply.c-seed-c3068511.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reformatter for Pascal and Delphi 1.0 source files")
set(CPACK_PACKAGE_DESCRIPTION
    "Trellin rewrites units, programs and project files in one consistent layout:
reserved words in capitals, identifiers in the spelling of their first
occurrence, one statement per line and aligned declarations. It comes as a
command line (trellin) and a desktop window (trellin-gui).")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's design fonts; without them Qt draws in whatever faces it finds.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
