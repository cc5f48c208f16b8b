// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace kestrand::testing {

// make check sets KESTRAND_REQUIRE_TOOLS: there every tool the README's set-up installs
// must be present, so a missing one fails instead of skipping unseen.
inline bool ToolsRequired() {
  const char* value = std::getenv("KESTRAND_REQUIRE_TOOLS");
  return value != nullptr && std::string_view(value) == "1";
}

}  // namespace kestrand::testing

// In a test body or SetUp: fails under make check when `present` is false, skips elsewhere.
#define KESTRAND_REQUIRE_TOOL(present, what)                                                     \
  do {                                                                                           \
    if (!(present)) {                                                                            \
      if (::kestrand::testing::ToolsRequired()) FAIL() << "needs " << what;                      \
      GTEST_SKIP() << "needs " << what << " (tools/install-deps.sh --tests; make check fails)"; \
    }                                                                                            \
  } while (false)
