// A print service that takes connections and never answers, as a program of
// its own: tools/windows/test points Wine's printers at it. Writes its
// address ("127.0.0.1:PORT", for CUPS_SERVER) and then, on each line read,
// how many connections it took; ends at the end of its input.

#include <iostream>
#include <string>

#include "support/loopback.h"

int main() {
  const numoria::test::SilentService service;
  std::cout << service.Address() << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) std::cout << service.Connections() << std::endl;
  return 0;
}
