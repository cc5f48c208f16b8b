// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/desktop/measurement.h"

#include <langinfo.h>
#include <locale.h>

#include <string_view>

namespace kestrand::host {
namespace {

// glibc's LC_MEASUREMENT value for the metric system (2 is the US customary one).
constexpr char kMetric = 1;

bool NoLocaleChosen(std::string_view name) { return name == "C" || name == "POSIX" || name.starts_with("C."); }

}  // namespace

bool SystemMeasuresMetric() {
  // A locale object of its own, read as setlocale(LC_ALL, "") would read the environment,
  // so the program's own number texts keep the C locale's decimal point.
  const locale_t locale = newlocale(LC_MEASUREMENT_MASK, "", locale_t(nullptr));
  if (locale == locale_t(nullptr)) return false;
  const bool metric = !NoLocaleChosen(nl_langinfo_l(_NL_LOCALE_NAME(LC_MEASUREMENT), locale)) &&
                      *nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, locale) == kMetric;
  freelocale(locale);
  return metric;
}

bool MetricOffered(const Options& options) {
  if (options.metric_units) return *options.metric_units;
  return options.desktop && SystemMeasuresMetric();
}

}  // namespace kestrand::host
