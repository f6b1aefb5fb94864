# The Debian package of Velantrix, made by `cpack -G DEB` from the default
# build: the install rules of the tree (both programs, the desktop entry, the
# metainfo, the icons and the manual pages), stripped, with its dependencies
# computed from the shared libraries (dpkg-shlibdeps, from dpkg-dev), plus the
# copyright file and changelog.Debian.gz that Debian wants in
# share/doc/velantrix. Only the package carries those two: `cmake --install`
# does not.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velantrix)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Velantrix developers")
set(CPACK_PACKAGE_CONTACT "Velantrix developers <dev@velantrix.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop program for teaching encryption")
set(CPACK_PACKAGE_DESCRIPTION
    "Velantrix shows elliptic-curve public-key encryption in the manner of ElGamal
over a random 200-bit prime field and a DES-structured block cipher in
two-key triple form, joined in a hybrid-encryption demonstration, with a
timed key-distribution demonstration. Its interface is Chinese.
The command-line companion velantrix-cli runs the same engine and cipher
for scripts and for machines without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but the window wants them: its font and Qt's Chinese texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-arphic-uming, qt6-translations-l10n")

# share/doc/velantrix/copyright and changelog.Debian.gz, for the package only:
# the tree under debian-doc/ is copied into the package's root.
set(VELANTRIX_DEB_VERSION "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
set(velantrix_deb_doc_root ${CMAKE_BINARY_DIR}/debian-doc)
set(velantrix_deb_doc ${velantrix_deb_doc_root}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/velantrix)
find_program(VELANTRIX_GZIP gzip REQUIRED)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${velantrix_deb_doc}/copyright COPYONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${velantrix_deb_doc}/changelog.Debian.gz
  COMMAND ${VELANTRIX_GZIP} -9 -n -c ${CMAKE_BINARY_DIR}/debian/changelog.Debian > ${velantrix_deb_doc}/changelog.Debian.gz
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.Debian
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(velantrix_deb_doc ALL DEPENDS ${velantrix_deb_doc}/changelog.Debian.gz)
set(CPACK_INSTALLED_DIRECTORIES "${velantrix_deb_doc_root};.")

# A stripping install (cpack strips) drops the compilers' .comment section too,
# as Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program velantrix velantrix-cli velantrix-lab)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

include(CPack)
