// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kestrand::machine {

// Describes the emulated PC's processor and display adapter; a default-constructed description is
// an i286 with EGA.
enum class CpuClass { i8086, i286 };
enum class AdapterClass { Ega, Cga, Mono };

struct Hardware {
  CpuClass cpu = CpuClass::i286;
  AdapterClass adapter = AdapterClass::Ega;
};

}  // namespace kestrand::machine
