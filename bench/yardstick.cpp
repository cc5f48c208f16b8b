// SPDX-License-Identifier: GPL-3.0-or-later
#include "yardstick.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace kestrand::bench {

namespace {

// Odd, so the median is one real sample: index 15, with 15 on either side.
constexpr int kSamples = 31;

// Each sample repeats `op` to cover about 4 MB, but at least 16 times: 1000 bytes give 4000
// repetitions, 1,000,000 bytes give 16 rather than 4. A size of 0 is treated as 1 to avoid
// dividing by zero.
template <class Op>
double MedianNs(size_t bytes, Op op) {
  // Enough repetitions per sample that the clock's own cost vanishes.
  const int reps = int(std::max<size_t>(16, 4'000'000 / std::max<size_t>(bytes, 1)));
  std::vector<double> samples;
  for (int s = 0; s < kSamples; ++s) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < reps; ++r) op();
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    samples.push_back(took.count() / reps);
  }
  std::nth_element(samples.begin(), samples.begin() + kSamples / 2, samples.end());
  return samples[kSamples / 2];
}

// Measures only on the first request for a size, so later benchmarks of that size share one
// yardstick.
double Cached(std::map<size_t, double>& cache, size_t bytes, double (*measure)(size_t)) {
  const auto found = cache.find(bytes);
  if (found != cache.end()) return found->second;
  return cache[bytes] = measure(bytes);
}

// The two benchmark calls make the copied bytes count as used; without them the compiler could
// drop the memcpy.
double MeasureMemcpy(size_t bytes) {
  std::vector<unsigned char> from(bytes, 0x5A), to(bytes);
  return MedianNs(bytes, [&] {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  });
}

double MeasureMemset(size_t bytes) {
  std::vector<unsigned char> to(bytes);
  return MedianNs(bytes, [&] {
    std::memset(to.data(), 0xA5, bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  });
}

}  // namespace

// Has its own map, since MemsetNs stores different times under the same sizes.
double MemcpyNs(size_t bytes) {
  static std::map<size_t, double> cache;
  return Cached(cache, bytes, MeasureMemcpy);
}

double MemsetNs(size_t bytes) {
  static std::map<size_t, double> cache;
  return Cached(cache, bytes, MeasureMemset);
}

}  // namespace kestrand::bench
