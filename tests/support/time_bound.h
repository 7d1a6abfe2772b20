// TimeBound, a time limit for a test over generated input, with a watchdog for a hang.
#pragma once

// A time bound for a test that loops over generated input. The test asserts `Within()` as it
// goes, so that a slow run fails with the input it was on; a run that hangs inside one call
// never gets back to that check, so a watchdog ends the program shortly after the bound and
// the test run fails instead of stalling.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace varek::testing {

class TimeBound {
public:
    explicit TimeBound(std::chrono::seconds limit)
        : deadline(std::chrono::steady_clock::now() + limit),
          watchdog([this, limit] {
              std::unique_lock lock(mutex);
              if (!woken.wait_until(lock, deadline + limit / 2, [this] { return done; })) {
                  std::fprintf(stderr, "test still running %lld s past its time bound\n",
                               static_cast<long long>(limit.count() / 2));
                  std::_Exit(1);
              }
          })
    {
    }
    ~TimeBound()
    {
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        woken.notify_one();
        watchdog.join();
    }
    TimeBound(const TimeBound&) = delete;
    TimeBound& operator=(const TimeBound&) = delete;

    bool Within() const { return std::chrono::steady_clock::now() < deadline; }

private:
    const std::chrono::steady_clock::time_point deadline;
    std::mutex mutex;
    std::condition_variable woken;
    bool done = false;
    std::thread watchdog;
};

} // namespace varek::testing
