// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawfile/delete_drawing.h"

namespace kestrand::drawfile {

// Tries the host's discard first, on the path DOS maps the name to; when that is not possible or
// fails, DOS removes the file and its error is the result.
machine::DosError DeleteDrawingFile(machine::Pc& pc, const std::string& name) {
  if (pc.discard && pc.dos.attributes(name).ok()) {
    if (const auto host = pc.dos.host_path(name); host && pc.discard(*host)) return machine::DosError::None;
  }
  return pc.dos.remove(name);
}

}  // namespace kestrand::drawfile
