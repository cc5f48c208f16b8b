// SPDX-License-Identifier: GPL-3.0-or-later
// The executables the benchmarks start.
#pragma once
#include <cstdlib>
#include <string>

namespace kestrand::bench {

// The kestrand executable of this build, or the one KESTRAND_BENCH_BINARY names (another
// build's, for figures from before a change).
inline std::string KestrandBinary() {
  const char* other = std::getenv("KESTRAND_BENCH_BINARY");
  return other ? other : KESTRAND_BINARY;
}

}  // namespace kestrand::bench
