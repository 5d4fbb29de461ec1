#pragma once

#include <memory>

#include "engine/core/World.h"

namespace engine {

// One T per world, made on first use and gone with its world: the world's hook list holds the
// only strong reference, so a test's fresh world never sees the last test's state. A host that
// made its own T (with real devices) installs it instead.
template <class T>
class WorldService {
  public:
    // The T of the current world; nullptr when there is no world.
    static T* Get() {
        World* world = World::CurrentOrNull();
        if (!world) return nullptr;
        return &For(*world);
    }
    static T& For(World& world) {
        State& s = state();
        if (auto live = s.instance.lock(); live && s.world == &world && !s.worldAlive.expired()) return *live;
        auto made = std::make_shared<T>();
        Install(world, made);
        return *made;
    }
    // Binds an instance to the world; its Attach(world) adds whatever hooks it needs, each of
    // which should hold the shared pointer it is given.
    static void Install(World& world, const std::shared_ptr<T>& instance) {
        State& s = state();
        s.world = &world;
        s.instance = instance;
        // A world at the address of a dead one is a new world: this token dies with the hooks.
        auto token = std::make_shared<bool>(true);
        s.worldAlive = token;
        world.AddHook(FramePhase::EndOfFrame, [token] {});
        instance->Attach(world, instance);
    }
    // The installed T, if its world is still the current one; never makes one.
    static T* Peek() {
        State& s = state();
        auto live = s.instance.lock();
        if (!live || s.world != World::CurrentOrNull() || s.worldAlive.expired()) return nullptr;
        return live.get();
    }

  private:
    struct State {
        World* world = nullptr;
        std::weak_ptr<T> instance;
        std::weak_ptr<bool> worldAlive;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace engine
