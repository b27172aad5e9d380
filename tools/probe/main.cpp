#include <iostream>

#include "probe/Probe.h"

int main() {
  // Lines are read and written in bulk: no syncing with C's streams, and no
  // flush of the output before each line is read.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  return zumeko::RunProbe(std::cin, std::cout, std::cerr);
}
