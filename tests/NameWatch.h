#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

// Acts, on a thread of its own, the moment a name that starts with `prefix` is created in `folder`: for
// tests that must step in between two operations of a running program. Acts once; gives up after 60 s.
class NameWatch
{
  public:
    // `events`: IN_CREATE for a name created, IN_MOVED_TO for a file moved onto it (a published MP3).
    NameWatch(const std::string& folder, const std::string& prefix,
              std::function<void(const std::string&)> act, std::uint32_t events = IN_CREATE)
        : watch_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        if (watch_ < 0 || inotify_add_watch(watch_, folder.c_str(), events) < 0)
            return;
        thread_ = std::thread([this, prefix, act = std::move(act)] {
            alignas(inotify_event) char buffer[4096];
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!fired_ && !stop_ && std::chrono::steady_clock::now() < deadline) {
                pollfd ready{watch_, POLLIN, 0};
                if (poll(&ready, 1, 50) <= 0)
                    continue;
                const ssize_t got = read(watch_, buffer, sizeof buffer);
                for (ssize_t at = 0; at < got && !fired_;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                    if (event->len > 0 && std::string(event->name).rfind(prefix, 0) == 0) {
                        act(event->name);
                        fired_ = true;
                    }
                }
            }
        });
    }
    ~NameWatch() { Stop(); }
    NameWatch(const NameWatch&) = delete;
    NameWatch& operator=(const NameWatch&) = delete;

    // Waits for the watch to end (after it acted, or once told to stop).
    void Stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (watch_ >= 0)
            close(watch_);
        watch_ = -1;
    }
    bool Fired() const { return fired_; }

  private:
    int watch_;
    std::atomic<bool> fired_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
