#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

// Base of a manager that survives scene loads. A later copy (the first scene loaded again)
// destroys its own object and is never registered.
template <class T>
class DontDestroySingletonAbstract : public engine::Component {
  public:
    static T* Instance() { return instance_; }
    bool IsInitialized() const { return isInitialized; }
    bool IsQuitting() const { return isQuitting; }
    void SetIsQuitting(bool value) { isQuitting = value; }
    virtual void LateStart() = 0;

    void Awake() override {
        gameObject().world().DontDestroyOnLoad(&gameObject());
        if (instance_ == nullptr) {
            isInitialized = false;
            instance_ = static_cast<T*>(this);
            LateAwake();
        } else if (instance_ != static_cast<T*>(this)) {
            gameObject().world().Destroy(&gameObject());
        }
    }
    void OnDestroy() override {
        isInitialized = false;
        if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
        isQuitting = true;
    }

  protected:
    virtual void LateAwake() = 0;
    void SetInitialized(bool value) { isInitialized = value; }
    bool isInitialized = false;
    bool isQuitting = false;

  private:
    inline static T* instance_ = nullptr;
};
