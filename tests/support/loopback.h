#pragma once
// Stand-ins for a print service on the loopback interface, for tests of what
// the program does when the service misbehaves. Nothing leaves the machine.

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace numoria::test {

// A socket listening on a free loopback port, with `backlog`; its address.
int ListenOnLoopback(int backlog, sockaddr_in& addr);

// A print service that takes every connection and never says a word: what a
// hung scheduler looks like from outside. Counts the connections it took.
class SilentService {
 public:
  SilentService();
  ~SilentService();
  SilentService(const SilentService&) = delete;
  SilentService& operator=(const SilentService&) = delete;

  int Port() const { return port_; }
  // "127.0.0.1:PORT", for CUPS_SERVER.
  std::string Address() const;
  int Connections() const { return connections_.load(); }
  // Waits until it has taken a connection, `limit` at most; whether it has.
  bool WaitForConnection(std::chrono::milliseconds limit);

 private:
  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> connections_{0};
  std::mutex mutex_;
  std::condition_variable connected_;
  std::vector<int> taken_;  // kept open, unanswered, until the end
  std::thread thread_;
};

}  // namespace numoria::test
