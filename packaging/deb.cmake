# SPDX-License-Identifier: GPL-3.0-or-later
# cpack -G DEB: a package the distribution's own checks (lintian, hardening-check) pass.
# Its dependencies come from the libraries the installed files link; every date in it is
# KESTRAND_SOURCE_DATE (source_date.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/source_date.cmake)
set(KESTRAND_MAINTAINER "Kestrand Maintainers <maintainers@kestrand.org>")
set(KESTRAND_DEBIAN_REVISION 1)

# string(TIMESTAMP) reads the time from SOURCE_DATE_EPOCH, so it is lent that for the
# changelog's date alone.
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${KESTRAND_SOURCE_DATE})
string(TIMESTAMP KESTRAND_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")

set(doc ${CMAKE_BINARY_DIR}/doc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${doc}/changelog.Debian @ONLY)
# gzip -n keeps the name and time out of the compressed file.
add_custom_command(OUTPUT ${doc}/changelog.Debian.gz ${doc}/kestrand.1.gz
  COMMAND gzip -n -9 -c ${doc}/changelog.Debian > ${doc}/changelog.Debian.gz
  COMMAND gzip -n -9 -c ${CMAKE_BINARY_DIR}/data/kestrand.1 > ${doc}/kestrand.1.gz
  DEPENDS ${doc}/changelog.Debian ${CMAKE_BINARY_DIR}/data/kestrand.1)
add_custom_target(kestrand_docs ALL DEPENDS ${doc}/changelog.Debian.gz ${doc}/kestrand.1.gz)
install(FILES ${doc}/kestrand.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${doc}/changelog.Debian.gz ${CMAKE_CURRENT_LIST_DIR}/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME kestrand)

set(CPACK_PACKAGE_NAME kestrand)
set(CPACK_PACKAGE_VENDOR "Kestrand")
set(CPACK_PACKAGE_CONTACT "${KESTRAND_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KESTRAND_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Scale drafting on an emulated DOS PC")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Draws plans to scale on an emulated EGA PC, and prints them at true size
 through a virtual dot-matrix printer to a PDF, a PNG or the desktop's printer.
 Converts whole folders of drawings to PDF or PNG without the screen.")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KESTRAND_DEBIAN_REVISION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# Printing to the desktop's printer runs lp.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS cups-client)
set(CPACK_STRIP_FILES ON)
# cpack reads this file as it starts: the archive's times come from the same date.
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack_options.cmake.in ${CMAKE_BINARY_DIR}/cpack_options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack_options.cmake)
include(CPack)
