/*
 * Registers callbacks and raises them together, with the listener list held in a shared block.
 * Subscribe returns a token that keeps only a weak pointer to that block, so a token may outlive
 * its event and then releases nothing. Invoke walks a copy of the list and checks each entry
 * against the live one, which lets handlers add or remove listeners during a raise. Nothing here
 * takes a lock.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Releases its listener when it goes out of scope; keep it in the object that listens.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> release) : release_(std::move(release)) {}
    Subscription(Subscription&& o) noexcept : release_(std::exchange(o.release_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            // Lets go of the listener already held; otherwise it would stay registered with no
            // token left to remove it.
            Release();
            release_ = std::exchange(o.release_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Release(); }
    void Release() {
        // Emptied before the call, so a second Release, even one made from inside the callback,
        // does nothing.
        if (release_) std::exchange(release_, nullptr)();
    }
    bool Active() const { return static_cast<bool>(release_); }

  private:
    std::function<void()> release_;
};

// A typed multicast event. A listener added while it is raised waits for the next raise; one removed is
// skipped at once.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() : slots_(std::make_shared<Slots>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        int id = AddListener(std::move(handler));
        std::weak_ptr<Slots> weak = slots_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) Remove(*s, id);
        });
    }
    // Plain add without a token; returns an id for RemoveListener.
    int AddListener(Handler handler) {
        // Ids count up from 1 and are not handed out again after a removal, so a late Remove
        // cannot hit a newer listener.
        int id = ++slots_->nextId;
        slots_->list.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    void RemoveListener(int id) { Remove(*slots_, id); }
    void RemoveAllListeners() { slots_->list.clear(); }
    bool HasListeners() const { return !slots_->list.empty(); }
    size_t ListenerCount() const { return slots_->list.size(); }

    void Invoke(Args... args) const {
        // The copy shares ownership of each handler, so one that removes itself stays alive until
        // its call returns. With A, B and C listed, if A removes B, then A and C run.
        auto snapshot = slots_->list;
        for (auto& slot : snapshot) {
            if (!StillThere(slot.id)) continue;
            (*slot.handler)(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

  private:
    struct Slot {
        int id;
        std::shared_ptr<Handler> handler;
    };
    struct Slots {
        std::vector<Slot> list;
        int nextId = 0;
    };
    static void Remove(Slots& s, int id) {
        for (auto it = s.list.begin(); it != s.list.end(); ++it)
            if (it->id == id) {
                s.list.erase(it);
                return;
            }
    }
    bool StillThere(int id) const {
        for (auto& s : slots_->list)
            if (s.id == id) return true;
        return false;
    }
    std::shared_ptr<Slots> slots_;
};

}  // namespace engine
