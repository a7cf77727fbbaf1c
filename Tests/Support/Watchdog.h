// Ends the whole test process unless it is dropped in time, so that a step that hangs fails the test at once and says
// which step it was, rather than holding up the run until ctest gives up on it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace support {

class Watchdog {
public:
    explicit Watchdog(std::string what, std::chrono::seconds patience = std::chrono::seconds(20))
        : m_thread([what = std::move(what), patience](std::stop_token done) {
              std::mutex mutex;
              std::unique_lock lock(mutex);
              if (std::condition_variable_any().wait_for(lock, done, patience, [&] { return done.stop_requested(); })) {
                  return;
              }
              std::fprintf(stderr, "%s did not end\n", what.c_str());
              std::_Exit(EXIT_FAILURE);
          }) {}

private:
    std::jthread m_thread;
};

}  // namespace support
