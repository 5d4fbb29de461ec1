#pragma once

#include <atomic>

namespace MyManager::Plugin::Firebase {

// Whether the cloud SDK may be used. The cloud start-up sets these once its dependency check has
// answered; every cloud wrapper reads them and drops its calls until IsInitialized is true.
class FirebaseManager {
  public:
    static bool IsInitialized() { return isInitialized.load(); }
    static void SetIsInitialized(bool value) { isInitialized.store(value); }
    static bool IsInitializing() { return isInitializing.load(); }
    static void SetIsInitializing(bool value) { isInitializing.store(value); }

  private:
    // The dependency answer may arrive on another thread; the start-up task polls on the main one.
    inline static std::atomic<bool> isInitializing{true};
    inline static std::atomic<bool> isInitialized{false};
};

}  // namespace MyManager::Plugin::Firebase
