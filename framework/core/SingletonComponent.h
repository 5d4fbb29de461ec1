/*
 * Instance looks up or creates the single T on demand, while Awake registers a copy that was
 * placed in a scene and wakes first. Both share instance_, so whichever runs first decides which
 * object stays.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

// A singleton made on first use: found in the loaded scenes, or created on a new object named
// after the class.
template <class T>
class SingletonComponent : public engine::Component {
  public:
    // Read when the instance registers; changing it later does not undo the move out of the scene.
    bool persistAcrossScenes = true;

    static T* Instance() {
        if (!instance_) {
            engine::World& world = engine::World::Current();
            T* found = world.FindObjectOfType<T>(true);
            if (!found) {
                engine::GameObject* go = world.CreateGameObject(engine::ShortTypeName<T>());
                found = go->AddComponent<T>();
            }
            instance_ = found;
            if (found && found->persistAcrossScenes) world.DontDestroyOnLoad(&found->gameObject());
        }
        return instance_.Get();
    }
    // Asks without creating, unlike Instance, so it suits code that must not bring a new object to
    // life.
    static bool IsInstanceExisting() { return static_cast<bool>(instance_); }

    void Awake() override {
        if (!instance_) {
            instance_ = static_cast<T*>(this);
            if (persistAcrossScenes) gameObject().world().DontDestroyOnLoad(&gameObject());
        } else if (instance_.Get() != static_cast<T*>(this)) {
            engine::Log::Info(std::string(kDuplicate) + gameObject().name());
            // Takes the whole object with it, including other components on it, so nothing here
            // may touch this afterwards.
            gameObject().world().DestroyImmediate(&gameObject());
        }
    }

    static constexpr const char* kDuplicate = "Duplicate Singleton: Destroy ";

  protected:
    inline static engine::Ref<T> instance_;
};
