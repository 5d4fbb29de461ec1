/*
 * Replaces the process-wide clock and the TZ variable while an object lives, then restores the
 * zone and removes the clock function.
 */
#pragma once

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "framework/time/DateTime.h"

// Puts the device clock at a chosen universal time and the device in a chosen zone (POSIX TZ text)
// for one test.
class DeviceClock {
  public:
    explicit DeviceClock(MyManager::DateTime utc, const char* zone = "UTC")
        : now_(std::make_shared<int64_t>()) {
        // Copied before SetZone changes the variable, since setenv may invalidate the pointer. The
        // flag tells an empty TZ from one that was not set.
        if (const char* old = std::getenv("TZ")) oldZone_ = old, hadZone_ = true;
        SetZone(zone);
        Set(utc);
        std::shared_ptr<int64_t> now = now_;
        // The function shares ownership of the count, so it never depends on this object's
        // address, and later Set calls show through it.
        MyManager::DateTime::SetDeviceClock([now] { return *now; });
    }
    ~DeviceClock() {
        MyManager::DateTime::SetDeviceClock(nullptr);
        if (hadZone_)
            setenv("TZ", oldZone_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    DeviceClock(const DeviceClock&) = delete;
    DeviceClock& operator=(const DeviceClock&) = delete;

    void Set(MyManager::DateTime utc) { *now_ = utc.Ticks(); }
    void AddHours(double hours) { *now_ = MyManager::DateTime(*now_).AddSeconds(hours * 3600).Ticks(); }
    static void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

  private:
    std::shared_ptr<int64_t> now_;
    std::string oldZone_;
    bool hadZone_ = false;
};
