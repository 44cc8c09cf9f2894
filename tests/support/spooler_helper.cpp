// The test suite's private print spooler as a program of its own, for tests
// that print from outside this build (tools/windows/test prints from Wine).
// Starts the scheduler and the emulated printer, adds the default A4 queue,
// prints "127.0.0.1:PORT" for CUPS_SERVER, then answers one command a line
// on standard input until "quit" or the end of input, which stops
// everything it started:
//
//   jobs          every job the scheduler knows, one a line:
//                 ID<TAB>STATE<TAB>MEDIA<TAB>NAME, then a line "."
//   files         the job files the printer kept, one a line, then "."
//   reject        the queue refuses new jobs; answers "ok"
//   accept        the queue takes jobs again; answers "ok"
//   wait N        waits (30 s at most) for N completed jobs; answers how many

#include <iostream>
#include <sstream>
#include <string>

#include "support/spooler.h"

int main() {
  try {
    numoria::test::PrivateSpooler spooler;
    spooler.AddQueue();
    std::cout << spooler.Server() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
      std::istringstream words(line);
      std::string command;
      words >> command;
      if (command == "quit") break;
      if (command == "jobs") {
        for (const auto& job : spooler.AllJobs()) {
          std::cout << job.Id << '\t' << job.State << '\t' << job.Media << '\t' << job.Name << '\n';
        }
        std::cout << '.' << std::endl;
      } else if (command == "files") {
        for (const auto& file : spooler.KeptJobFiles()) std::cout << file << '\n';
        std::cout << '.' << std::endl;
      } else if (command == "reject") {
        spooler.Reject();
        std::cout << "ok" << std::endl;
      } else if (command == "accept") {
        spooler.Accept();
        std::cout << "ok" << std::endl;
      } else if (command == "wait") {
        int n = 0;
        words >> n;
        std::cout << spooler.WaitForCompletedJobs(n) << std::endl;
      } else {
        std::cout << "unknown command: " << command << std::endl;
      }
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "numoria_spooler_helper: " << e.what() << '\n';
    return 1;
  }
}
