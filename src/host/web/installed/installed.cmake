# SPDX-License-Identifier: GPL-3.0-or-later
# The page as an installable app: its icons drawn from the program's own icon, the web app
# manifest, and last the service worker stamped with every file of the assembled site.
# Included from web.cmake after the site's own files.

find_program(KESTRAND_RSVG rsvg-convert REQUIRED)
set(KESTRAND_ICON ${CMAKE_SOURCE_DIR}/data/kestrand.svg)
set(KESTRAND_INSTALLED ${CMAKE_SOURCE_DIR}/src/host/web/installed)
# A maskable icon is cut to any shape within its middle 80 %: the icon sits inside that
# circle, its corners included, on the page's own background.
set(KESTRAND_MASKABLE_ICON 288)
math(EXPR KESTRAND_MASKABLE_MARGIN "(512 - ${KESTRAND_MASKABLE_ICON}) / 2")
add_custom_target(kestrand_site_installed ALL
  COMMAND ${KESTRAND_RSVG} -w 192 -h 192 -o ${KESTRAND_SITE}/icon-192.png ${KESTRAND_ICON}
  COMMAND ${KESTRAND_RSVG} -w 512 -h 512 -o ${KESTRAND_SITE}/icon-512.png ${KESTRAND_ICON}
  COMMAND ${KESTRAND_RSVG} -w ${KESTRAND_MASKABLE_ICON} -h ${KESTRAND_MASKABLE_ICON}
    --page-width 512 --page-height 512 --left ${KESTRAND_MASKABLE_MARGIN} --top ${KESTRAND_MASKABLE_MARGIN}
    -b "#202020" -o ${KESTRAND_SITE}/icon-maskable-512.png ${KESTRAND_ICON}
  COMMAND ${CMAKE_COMMAND} -E copy ${KESTRAND_INSTALLED}/manifest.webmanifest ${KESTRAND_SITE}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -DSITE=${KESTRAND_SITE} -DTEMPLATE=${KESTRAND_INSTALLED}/service_worker.js.in
    -P ${KESTRAND_INSTALLED}/stamp_site.cmake
  DEPENDS ${KESTRAND_ICON} ${KESTRAND_INSTALLED}/manifest.webmanifest
    ${KESTRAND_INSTALLED}/service_worker.js.in ${KESTRAND_INSTALLED}/stamp_site.cmake
  COMMENT "Icons, manifest and service worker of the page in ${KESTRAND_SITE}"
  VERBATIM)
# The worker lists the site as assembled, so it is stamped after everything else is there.
add_dependencies(kestrand_site_installed kestrand_site)
