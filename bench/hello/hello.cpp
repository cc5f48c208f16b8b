// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up yardstick: a plain C++ program that prints a line through iostream.
#include <iostream>

int main() {
  std::cout << "hello\n";
  return 0;
}
