# SPDX-License-Identifier: GPL-3.0-or-later
# The distribution's build (make deb): the hardening a Debian package is built with, and
# paths that do not depend on where the tree was checked out, so that two builds of one
# commit give the same package. The Debug, sanitizer, fuzz and page builds keep their own
# flags, as fortify and the stack protector would only blur what those look for.
option(KESTRAND_PACKAGE "Build as the package is built: hardened, reproducible" OFF)
if(KESTRAND_PACKAGE)
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong
    -fstack-clash-protection -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
