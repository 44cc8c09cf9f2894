/*
 * Opens a loopback listener and runs a service on it whose thread accepts connections and leaves
 * them unanswered. The destructor stops that thread before it closes any socket.
 */
#include "support/loopback.h"

#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace numoria::test {

int ListenOnLoopback(int backlog, sockaddr_in& addr) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  addr = {};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // The port is still 0 here, so the system picks a free one; getsockname below puts it into addr.
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  listen(fd, backlog);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  return fd;
}

SilentService::SilentService() {
  sockaddr_in addr{};
  listener_ = ListenOnLoopback(16, addr);
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] {
    for (;;) {
      const int fd = accept(listener_, nullptr, nullptr);
      if (fd < 0) return;  // the listener was shut down
      taken_.push_back(fd);
      const std::lock_guard lock(mutex_);
      ++connections_;
      connected_.notify_all();
    }
  });
}

SilentService::~SilentService() {
  // Makes the blocked accept fail, which ends the thread; after the join, taken_ can be read
  // without a lock.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
  for (int fd : taken_) close(fd);
}

bool SilentService::WaitForConnection(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return connected_.wait_for(lock, limit, [this] { return connections_.load() > 0; });
}

std::string SilentService::Address() const { return "127.0.0.1:" + std::to_string(port_); }

}  // namespace numoria::test
