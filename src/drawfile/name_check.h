// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include "machine/pc.h"

namespace kestrand::drawfile {

enum class NameCheck { Bad, New, Exists };

// Whether a drawing file name is one DOS could hold on a drive that is there, and whether
// a file of that name exists already.
NameCheck CheckFileName(machine::Pc& pc, const std::string& name);

// The upper-cased name without blanks around it, and with ".KTR" when it has no dot.
std::string NormalisedName(const std::string& typed);
std::string WithExtension(const std::string& name);
// For a typed name that names a folder ("C:\WORK\", "D:\", "D:", "WORK\"), that folder with
// a closing backslash ("D:" is the root of D); nothing for a file name, which never ends so.
std::optional<std::string> TypedFolder(const std::string& name);
// For a name ending in "/D", the file to delete: the rest, trimmed, with its extension.
std::optional<std::string> DeleteRequest(const std::string& name);

}  // namespace kestrand::drawfile
