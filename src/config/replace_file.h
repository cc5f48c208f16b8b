#pragma once
#include <string>
#include <string_view>

#include "platform/dos.h"

namespace kestrand {

// Writes a whole file so that a failure at any point leaves the earlier file as it was:
// the bytes go to a scratch file beside it first, which then takes the file's place.
platform::DosError ReplaceFile(platform::Dos& dos, const std::string& path, std::string_view bytes);

}  // namespace kestrand
