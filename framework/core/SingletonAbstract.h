#pragma once

#include "engine/core/Component.h"

// Base of a manager that lives as long as its scene. The first instance registers itself and
// runs LateAwake; a second one stays in the scene unregistered. LateStart is called by the
// orchestrating manager; each manager sets isInitialized itself where it becomes ready.
template <class T>
class SingletonAbstract : public engine::Component {
  public:
    static T* Instance() { return instance_; }
    bool IsInitialized() const { return isInitialized; }
    virtual void LateStart() = 0;

    void Awake() override {
        if (instance_ != nullptr) return;
        isInitialized = false;
        instance_ = static_cast<T*>(this);
        LateAwake();
    }
    void OnDestroy() override {
        isInitialized = false;
        if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
    }

  protected:
    virtual void LateAwake() = 0;
    void SetInitialized(bool value) { isInitialized = value; }
    static void SetInstance(T* value) { instance_ = value; }
    bool isInitialized = false;

  private:
    inline static T* instance_ = nullptr;
};
