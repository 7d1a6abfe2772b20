#pragma once

// Deadlines for tests that drive windows and web pages. A page's script is waited for inside
// the toolkit with no time limit, so a page that never answers (a script dialog that waits for
// a click, a script that loops) would hold the test for ever. Past its deadline, a PageDeadline
// says what was waited for and ends this program's page processes, whose scripts then return
// with nothing and the test fails on what it checks; a test still stuck a while after that is
// ended with the same words, so that the run fails instead of stalling.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <source_location>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/page_processes.h"

namespace varek::testing {

// Where the innermost wait for events is, for a deadline's words.
class WaitPlace {
public:
    static void Set(const std::source_location& place)
    {
        std::lock_guard lock(Mutex());
        Place() = std::string(place.file_name()) + ":" + std::to_string(place.line());
    }
    static std::string Last()
    {
        std::lock_guard lock(Mutex());
        return Place();
    }

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::string& Place()
    {
        static std::string place;
        return place;
    }
};

class PageDeadline {
public:
    // With `failAtEnd`, a deadline that passed fails the test as it ends; without, its owner
    // asks Passed().
    PageDeadline(std::chrono::seconds limit, std::string what, bool failAtEnd = true)
        : limit(limit), what(std::move(what)), failAtEnd(failAtEnd), watchdog([this] { Watch(); })
    {
    }
    ~PageDeadline()
    {
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        woken.notify_one();
        watchdog.join();
        if (passed && failAtEnd) {
            ADD_FAILURE() << Words();
        }
    }
    PageDeadline(const PageDeadline&) = delete;
    PageDeadline& operator=(const PageDeadline&) = delete;

    bool Passed() const
    {
        std::lock_guard lock(mutex);
        return passed;
    }

    // Whether any deadline of the run passed: the toolkit may then hold pages it cannot free,
    // so the run ends at once after its report instead of cleaning up.
    static bool AnyPassed() { return AnyPassedFlag().load(); }

private:
    std::string Words() const
    {
        const std::string place = WaitPlace::Last();
        return "still waiting for " + what + " after " + std::to_string(limit.count()) + " s" +
               (place.empty() ? "" : " (the last wait for events began at " + place + ")");
    }

    void Watch()
    {
        std::unique_lock lock(mutex);
        const auto start = std::chrono::steady_clock::now();
        if (woken.wait_until(lock, start + limit, [this] { return done; })) {
            return;
        }
        passed = true;
        AnyPassedFlag() = true;
        std::fprintf(stderr, "%s: ending the page processes\n", Words().c_str());
        for (const pid_t page : PageProcesses()) {
            ::kill(page, SIGKILL);
        }
        if (!woken.wait_until(lock, start + limit + limit / 2 + std::chrono::seconds(10),
                              [this] { return done; })) {
            std::fprintf(stderr, "%s, and it did not end when its pages did: the run ends\n",
                         Words().c_str());
            std::_Exit(1);
        }
    }

    static std::atomic<bool>& AnyPassedFlag()
    {
        static std::atomic<bool> flag{false};
        return flag;
    }

    const std::chrono::seconds limit;
    const std::string what;
    const bool failAtEnd;
    mutable std::mutex mutex;
    std::condition_variable woken;
    bool done = false;
    bool passed = false;
    std::thread watchdog;
};

} // namespace varek::testing
