// SPDX-License-Identifier: GPL-3.0-or-later
// The browser keeps drive C in its own storage, which the program's file system only
// reaches when it is synced. DOS's safe save flushes its file and then its folder with
// fsync before it calls a save done; here that flush is the sync, so a save that returns
// is in the browser's storage, and one the browser refuses fails as a full disk fails.
#include <errno.h>
#include <unistd.h>

#include "host/web/page_bridge.h"

extern "C" int fsync(int) {
  if (kestrand::host::PageSyncDrive()) return 0;
  errno = ENOSPC;
  return -1;
}
