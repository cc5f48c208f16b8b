# SPDX-License-Identifier: GPL-3.0-or-later
# Run as a script once the site is assembled: writes the service worker with the list of
# every file of the site and its SHA-256, so that the worker installs exactly this build
# and its version changes whenever any file does.
#   cmake -DSITE=<folder> -DTEMPLATE=<service_worker.js.in> -P stamp_site.cmake
set(WORKER service-worker.js)
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files ${WORKER})
list(SORT files)
set(KESTRAND_SITE_FILES "")
set(all "")
foreach(name IN LISTS files)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND KESTRAND_SITE_FILES "  [\"${name}\", \"${hash}\"],\n")
  string(APPEND all "${name}${hash}")
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 KESTRAND_SITE_VERSION)
configure_file(${TEMPLATE} ${SITE}/${WORKER} @ONLY)
