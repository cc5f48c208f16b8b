/*
 * Gives each host name in a folder its DOS name, in the slot of the same index, in three passes
 * that share the set of names taken. Names that survive the round trip to DOS and back come first,
 * then other plain names still free, then numbered short names. Working in sorted order keeps the
 * result independent of the order in which the host lists the folder.
 */
#include "platform/dos_short_names.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "platform/dos_names.h"

namespace kestrand::platform {

std::vector<std::optional<std::string>> AssignDosNames(const std::vector<std::string>& host_names) {
  std::vector<size_t> order(host_names.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return host_names[a] < host_names[b]; });

  std::vector<std::optional<std::string>> plain(host_names.size());
  for (size_t i : order) plain[i] = dos_names::from_host(host_names[i]);
  std::vector<std::optional<std::string>> out(host_names.size());
  std::set<std::string> taken;
  for (size_t i : order) {
    if (plain[i] && dos_names::to_host(*plain[i]) == host_names[i]) taken.insert(*(out[i] = plain[i]));
  }
  for (size_t i : order) {
    if (!out[i] && plain[i] && taken.insert(*plain[i]).second) out[i] = plain[i];
  }
  // Each basis goes on from its last number, so a folder of many alike stays linear.
  std::map<std::string, int> last_number;
  for (size_t i : order) {
    if (out[i]) continue;
    const auto basis = dos_names::short_basis(host_names[i]);
    if (!basis) continue;
    int& n = last_number[basis->name + "." + basis->extension];
    std::string name;
    // The loop steps over numbers already taken, as by a file whose real name looks like a
    // numbered one.
    do {
      name = dos_names::numbered(*basis, ++n);
    } while (!taken.insert(name).second);
    out[i] = std::move(name);
  }
  return out;
}

}  // namespace kestrand::platform
