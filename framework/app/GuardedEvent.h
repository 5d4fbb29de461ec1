#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

// An event without arguments whose listeners each run inside their own guard: a listener that
// throws is logged and the others still run, so one broken save or focus listener can neither
// stop the player record from being saved nor end the program.
class GuardedEvent {
  public:
    static constexpr const char* kUnknownFailure = "unknown failure in a listener of ";

    explicit GuardedEvent(std::string name) : name_(std::move(name)) {}
    GuardedEvent(const GuardedEvent&) = delete;
    GuardedEvent& operator=(const GuardedEvent&) = delete;

    [[nodiscard]] engine::Subscription Subscribe(std::function<void()> handler) {
        return event_.Subscribe(Wrap(std::move(handler)));
    }
    int AddListener(std::function<void()> handler) { return event_.AddListener(Wrap(std::move(handler))); }
    void RemoveListener(int id) { event_.RemoveListener(id); }
    void RemoveAllListeners() { event_.RemoveAllListeners(); }
    bool HasListeners() const { return event_.HasListeners(); }
    size_t ListenerCount() const { return event_.ListenerCount(); }
    void Invoke() const { event_.Invoke(); }
    void operator()() const { Invoke(); }
    const std::string& name() const { return name_; }

  private:
    std::function<void()> Wrap(std::function<void()> handler) const {
        return [handler = std::move(handler), name = name_] {
            try {
                handler();
            } catch (const std::exception& e) {
                engine::Log::Exception(e, name);
            } catch (...) {
                engine::Log::Exception(std::string(kUnknownFailure) + name);
            }
        };
    }

    std::string name_;
    engine::Event<> event_;
};
