// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/dos_short_names.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "machine/dos_names.h"

namespace kestrand::machine {

namespace {

// Whether DOS writes the name just as the host spells it.
bool SpeltAsDos(const std::string& host_name, const std::string& dos_name) {
  const bool ascii = std::all_of(host_name.begin(), host_name.end(), [](char c) { return uint8_t(c) < 0x80; });
  return ascii ? host_name == dos_name : dos_names::to_host(dos_name) == host_name;
}

}  // namespace

std::vector<std::optional<std::string>> AssignDosNames(const std::vector<std::string>& host_names) {
  std::vector<std::optional<std::string>> out(host_names.size());
  std::vector<std::optional<std::string>> plain(host_names.size());
  std::vector<size_t> others;
  for (size_t i = 0; i < host_names.size(); ++i) {
    plain[i] = dos_names::from_host(host_names[i]);
    if (plain[i] && SpeltAsDos(host_names[i], *plain[i])) {
      out[i] = std::move(plain[i]);
    } else {
      others.push_back(i);
    }
  }
  // Most folders hold only names spelt as DOS spells them: nothing more to give out.
  if (others.empty()) return out;
  std::unordered_set<std::string> taken;
  for (const auto& name : out) {
    if (name) taken.insert(*name);
  }
  std::sort(others.begin(), others.end(), [&](size_t a, size_t b) { return host_names[a] < host_names[b]; });
  for (size_t i : others) {
    if (plain[i] && taken.insert(*plain[i]).second) out[i] = plain[i];
  }
  // Each basis goes on from its last number, so a folder of many alike stays linear.
  std::unordered_map<std::string, int> last_number;
  for (size_t i : others) {
    if (out[i]) continue;
    const auto basis = dos_names::short_basis(host_names[i]);
    if (!basis) continue;
    int& n = last_number[basis->name + "." + basis->extension];
    std::string name;
    do {
      name = dos_names::numbered(*basis, ++n);
    } while (!taken.insert(name).second);
    out[i] = std::move(name);
  }
  return out;
}

}  // namespace kestrand::machine
