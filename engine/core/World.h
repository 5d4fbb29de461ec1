#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "engine/core/Tween.h"

namespace engine {

// Where a system plugs into the frame, in frame order.
enum class FramePhase { Input, PostUpdate, PostLateUpdate, Render, EndOfFrame };

// Owns every scene object, runs the frame loop and the scenes. One world at a time is current;
// tests make a fresh one per case and step it by hand.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // --- objects
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Destroyed at the end of the frame; still alive until then.
    void Destroy(Object* obj);
    // Hooks run and the object tests as not alive at once; memory goes at the end of the frame.
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(GameObject* obj);
    bool IsPersistent(const GameObject* obj) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (c && (includeInactive || c->gameObject().activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && (includeInactive || c->gameObject().activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c); t && c->IsAlive()) out.push_back(t);
        return out;
    }
    GameObject* Find(const std::string& name) const;
    size_t ObjectCount() const { return objects_.size(); }
    // Root objects of a scene in creation order (all scenes when null).
    std::vector<GameObject*> RootObjects(const Scene* scene = nullptr) const;

    // --- scenes
    void RegisterScene(const std::string& name, SceneBuilder builder);
    // Replaces every loaded scene but the persistent objects, at once.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // By registration order; nullptr (logged) for an index no scene has.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    Scene* activeScene() const { return active_; }
    Scene* persistentScene() const { return persistent_.get(); }
    std::vector<Scene*> LoadedScenes() const;
    Event<Scene*> sceneLoaded;

    // --- frame
    void Step(double dt);
    void StepFrames(int frames, double dt = 1.0 / 60.0);
    void StepSeconds(double seconds, double dt = 1.0 / 60.0);
    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);
    // Whether a drawing component's fields changed since the last call (each one's digest is
    // kept for the next); hidden ones do not count, showing them is a change of its own.
    bool VisualsChanged();

    // --- application life
    void SetFocus(bool focus);
    void SetPaused(bool paused);
    bool hasFocus() const { return focus_; }
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return tweens_; }

  private:
    struct HookList;
    friend class GameObject;
    friend class Component;
    void RegisterComponent(Component* c);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void SetHierarchyActive(GameObject* obj, bool active);
    void DestroyObjectNow(GameObject* obj);
    void DestroyComponentNow(Component* c);
    void ActivateScene(const std::string& name);
    void RunPhase(FramePhase phase);
    void ForEachComponent(const std::function<void(Component*)>& fn);
    void RunStarts();
    // Takes a component off every list the frame walks (its slots become null until collected).
    void Unlist(Component* c);
    void ListVisual(Component* c);
    void UnlistVisual(Component* c);
    // Runs the hook on the listed components that are enabled, started and in an active tree.
    void RunHook(HookList& hooks, const char* hook, void (Component::*fn)());
    void ProcessAsyncLoads();
    void CollectGarbage();
    template <class F>
    void Guarded(Component* c, const char* hook, F&& f);

    Scheduler scheduler_;
    TweenManager tweens_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // The enabled components that can take the hook, in registration order.
    struct HookList {
        std::vector<Component*> list;
        // Rises with every change, so a walk knows when to find its place again.
        uint64_t changes = 0;
        void Add(Component* c);
        void Remove(Component* c);
    };
    HookList updaters_;
    HookList lateUpdaters_;
    // Enabled components that draw or place drawing (see Component::VisualState), in no order.
    std::vector<Component*> visuals_;
    // Enabled since the last start pass and not started yet.
    std::vector<Component*> startQueue_;
    uint64_t nextSerial_ = 0;
    // Some list holds a null left by a destroy: the end of the frame packs them.
    bool listsHoldNulls_ = false;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Scene>> graveyardScenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<std::pair<std::string, SceneBuilder>> registry_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    std::multimap<FramePhase, std::pair<int, std::function<void()>>> hooks_;
    int nextHookId_ = 1;
    bool focus_ = true;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
};

}  // namespace engine
