#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

class GameObject;
class Transform;

// A behaviour on a scene object. The world calls the hooks:
// Awake (created) -> OnEnable -> Start (first frame) -> Update -> LateUpdate; OnDisable; OnDestroy.
class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    // Rises with every component a world registers: ties in drawing order go by it.
    uint64_t registrationOrder() const { return serial_; }

    // Owned routine: runs until it ends, is stopped, or this component is disabled or destroyed.
    int StartCoroutine(Task<void> task);
    void StopCoroutine(int id);
    void StopAllCoroutines();
    int RunningCoroutineCount() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // A digest of the fields it draws with, for components that draw or place drawing; the
    // renderer looks at these to tell a frame that shows nothing new.
    virtual uint64_t VisualState() const { return 0; }

  private:
    friend class World;
    friend class GameObject;
    struct Routine {
        int id;
        Task<void> task;
    };
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyedCalled_ = false;
    // Whether its class has the hook at all: the frame visits only those that do.
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    bool hasVisualState_ = true;
    uint64_t visualState_ = 0;
    // Its place in the world's list of enabled drawing components; -1 when not in it.
    int visualSlot_ = -1;
    // Order of registration: hooks run in it.
    uint64_t serial_ = 0;
    std::vector<Routine> routines_;
    int nextRoutineId_ = 0;
};

}  // namespace engine
