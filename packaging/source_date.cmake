# SPDX-License-Identifier: GPL-3.0-or-later
# The time every date in the package is taken from: SOURCE_DATE_EPOCH where the builder
# sets it, else the commit's date, else the release date kept beside the version for a
# tree that is not a checkout. No build's own clock reaches the package.
set(KESTRAND_RELEASE_EPOCH 1797724800)  # 2026-12-20, with version 2.0.0
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(KESTRAND_SOURCE_DATE $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE KESTRAND_SOURCE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE git_failed)
  if(git_failed OR NOT KESTRAND_SOURCE_DATE MATCHES "^[0-9]+$")
    set(KESTRAND_SOURCE_DATE ${KESTRAND_RELEASE_EPOCH})
  endif()
endif()
