/*
 * Owns the game objects, runs the lifecycle hooks of their components and advances everything one
 * frame per Step. Activating a component enters it in the lists that Step walks later, and
 * deactivating or destroying it takes it out or leaves an entry the walks skip. Destroy only
 * queues a request, while the immediate paths end a life at once but park the memory in the
 * graveyard. CollectGarbage, the last call in Step, carries out the requests and frees the
 * graveyard, so raw pointers used during a frame stay valid until then.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/ChangeMark.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
World* g_current = nullptr;
constexpr int kAsyncLoadFrames = 3;
}  // namespace

World::World() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    g_current = this;
    SetCurrentScheduler(&scheduler_);
    Time::Reset();
}

World::~World() {
    shuttingDown_ = true;
    // Teardown below runs OnDisable and OnDestroy handlers, so Current() has to name this world
    // again if another was made since.
    g_current = this;
    SetCurrentScheduler(&scheduler_);
    for (GameObject* root : RootObjects())
        DestroyObjectNow(root);
    tweens_.KillAll();
    scheduler_.Clear();
    graveyard_.clear();
    objects_.clear();
    if (g_current == this) g_current = nullptr;
    if (CurrentScheduler() == &scheduler_) SetCurrentScheduler(nullptr);
}

// Needs a live world, as the pointer is not checked; CurrentOrNull is for callers that may run
// without one.
World& World::Current() {
    return *g_current;
}
World* World::CurrentOrNull() {
    return g_current;
}

// Runs one hook so that a throwing component does not stop the frame. Only std::exception and
// types derived from it are caught; c may be null, and the log then shows "?".
template <class F>
void World::Guarded(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e,
                       std::string(hook) + " of " + (c && c->owner_ ? c->owner_->name() : std::string("?")));
    }
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    // A child takes its parent's scene. A root goes into the active scene, and an "Untitled" one
    // is made when no scene was activated before.
    if (parent) {
        raw->scene_ = parent->gameObject().scene();
        raw->transform_.SetParent(parent, false);
    } else {
        if (!active_) {
            scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
            active_ = scenes_.back().get();
        }
        raw->scene_ = active_;
    }
    return raw;
}

// Returns a snapshot, so callers can destroy roots while they loop over it. A null scene matches
// roots of every scene, the persistent one included.
std::vector<GameObject*> World::RootObjects(const Scene* scene) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->IsAlive() && !o->transform_.parent() && (!scene || o->scene_ == scene)) out.push_back(o.get());
    return out;
}

GameObject* World::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (o->IsAlive() && o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

void World::RegisterComponent(Component* c) {
    // Serials start above the previous one and are never reused here; the hook lists and the start
    // pass sort by them to keep registration order.
    c->serial_ = ++nextSerial_;
    components_.push_back(c);
}

namespace {
bool BySerial(const Component* a, const Component* b) {
    return a->registrationOrder() < b->registrationOrder();
}
}  // namespace

// Inserts by serial, so a component enabled late still runs at its registration place: 5 added to
// {3, 8} lands between them. The raised counter tells a running RunHook that its index may be
// stale.
void World::HookList::Add(Component* c) {
    list.insert(std::upper_bound(list.begin(), list.end(), c, BySerial), c);
    ++changes;
}

void World::HookList::Remove(Component* c) {
    auto it = std::lower_bound(list.begin(), list.end(), c, BySerial);
    // Absent components are ignored without touching the counter, so Unlist can repeat the removal
    // DeactivateComponent already did.
    if (it == list.end() || *it != c) return;
    list.erase(it);
    ++changes;
}

void World::ListVisual(Component* c) {
    // visualSlot_ is the component's index in visuals_, or negative while unlisted, which makes
    // repeated calls harmless.
    if (!c->hasVisualState_ || c->visualSlot_ >= 0) return;
    c->visualSlot_ = static_cast<int>(visuals_.size());
    visuals_.push_back(c);
}

void World::UnlistVisual(Component* c) {
    if (c->visualSlot_ < 0) return;
    // Order does not matter here: the last one takes the place.
    const auto at = static_cast<size_t>(c->visualSlot_);
    Component* last = visuals_.back();
    visuals_[at] = last;
    last->visualSlot_ = static_cast<int>(at);
    visuals_.pop_back();
    // Must come last: when c is itself the final entry, the lines above have just written its old
    // slot back.
    c->visualSlot_ = -1;
}

bool World::VisualsChanged() {
    bool changed = false;
    // Does not stop at the first difference, because each stored digest has to be refreshed;
    // otherwise a second change from the same frame would be reported again on the next call.
    for (Component* c : visuals_) {
        const uint64_t v = c->VisualState();
        if (v == c->visualState_) continue;
        c->visualState_ = v;
        changed = true;
    }
    return changed;
}

void World::ActivateComponent(Component* c) {
    if (c->destroyedCalled_ || !c->IsAlive()) return;
    if (!c->awoken_) {
        // Set before the call, so an Awake that leads back here does not run twice. Awake runs
        // even when the component is disabled; only the part below depends on enabled_.
        c->awoken_ = true;
        Guarded(c, "Awake", [c] { c->Awake(); });
        // Awake may have destroyed the component or switched its object off, in which case it must
        // not enter the lists.
        if (!c->IsAlive() || !c->owner_->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        // Turning a component off and on before its first Start queues it twice; RunStarts skips
        // the second entry through started_.
        if (!c->started_) startQueue_.push_back(c);
        ListVisual(c);
        if (c->hasUpdate_) updaters_.Add(c);
        if (c->hasLateUpdate_) lateUpdaters_.Add(c);
        Guarded(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

void World::DeactivateComponent(Component* c) {
    // enabledCalled_ pairs each OnDisable with an earlier OnEnable. A start queue entry is left in
    // place, since RunStarts drops those that are no longer enabled.
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    UnlistVisual(c);
    if (c->hasUpdate_) updaters_.Remove(c);
    if (c->hasLateUpdate_) lateUpdaters_.Remove(c);
    c->StopAllCoroutines();
    Guarded(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::SetHierarchyActive(GameObject* obj, bool active) {
    // Hooks may add or destroy components, so the loop walks its own list of references and skips
    // those that have gone empty.
    std::vector<Ref<Component>> comps;
    for (auto& c : obj->components_)
        comps.emplace_back(c.get());
    for (auto& c : comps) {
        if (!c) continue;
        if (active)
            ActivateComponent(c.Get());
        else
            DeactivateComponent(c.Get());
    }
    auto children = obj->transform_.children();
    for (Transform* child : children) {
        GameObject& g = child->gameObject();
        // A child switched off by its own flag is left alone together with everything below it.
        if (g.IsAlive() && g.activeSelf_) SetHierarchyActive(&g, active);
    }
}

void World::Destroy(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    obj->MarkDestroyRequested();
    pendingDestroy_.emplace_back(obj);
}

void World::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (auto* g = dynamic_cast<GameObject*>(obj)) {
        DestroyObjectNow(g);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(c);
    }
}

// Works in passes over the whole subtree: first every OnDisable, then every OnDestroy, and only
// then the unlinking. Handlers can thus still reach the other objects of the tree while it is
// being taken down.
void World::DestroyObjectNow(GameObject* obj) {
    if (!obj->IsAlive()) return;
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{obj};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        subtree.push_back(g);
        auto& ch = g->transform_.children();
        // Pushed in reverse so the stack pops them in sibling order: with children X and Y, the
        // subtree lists X and all below it before Y.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    for (GameObject* g : subtree)
        for (auto& c : g->components_)
            DeactivateComponent(c.get());
    for (GameObject* g : subtree) {
        // Walks by index and rereads the size, because an OnDestroy handler may change this
        // vector.
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroyedCalled_) continue;
            c->destroyedCalled_ = true;
            g->ForgetLookups();
            if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    if (obj->transform_.parent()) obj->transform_.parent()->DetachChild(&obj->transform_);
    obj->transform_.parent_ = nullptr;
    for (GameObject* g : subtree) {
        for (auto& c : g->components_) {
            Unlist(c.get());
            c->EndLife();
        }
        g->EndLife();
        auto it = std::find_if(objects_.begin(), objects_.end(), [g](auto& p) { return p.get() == g; });
        if (it != objects_.end()) {
            // Ownership moves to the graveyard instead of ending here, since a hook of this very
            // object may still be on the call stack.
            graveyard_.push_back(std::move(*it));
            objects_.erase(it);
        }
    }
}

void World::DestroyComponentNow(Component* c) {
    if (!c->IsAlive()) return;
    DeactivateComponent(c);
    if (!c->destroyedCalled_) {
        c->destroyedCalled_ = true;
        c->owner_->ForgetLookups();
        if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    // DeactivateComponent returns early for a component that was not enabled, and the hooks above
    // may have started new coroutines, so they are stopped again.
    c->StopAllCoroutines();
    Unlist(c);
    c->EndLife();
    auto& list = c->owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        graveyard_.push_back(std::move(*it));
        list.erase(it);
    }
    c->owner_->ForgetLookups();
}

void World::DontDestroyOnLoad(GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    // The move applies to the root, because ActivateScene decides by the root alone whether a tree
    // survives.
    GameObject* root = &obj->transform_.root()->gameObject();
    root->scene_ = persistent_.get();
}

bool World::IsPersistent(const GameObject* obj) const {
    return obj && obj->scene() == persistent_.get();
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        out.push_back(s.get());
    return out;
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    for (auto& [n, b] : registry_)
        if (n == name) {
            // Registering a name again replaces its builder but keeps its position, which is the
            // build index.
            b = std::move(builder);
            return;
        }
    registry_.emplace_back(name, std::move(builder));
}

void World::ActivateScene(const std::string& name) {
    auto it = std::find_if(registry_.begin(), registry_.end(), [&](auto& p) { return p.first == name; });
    // Checked before anything is destroyed, so an unknown name leaves the current scene as it was.
    if (it == registry_.end()) {
        Log::Error("Scene not registered: " + name);
        return;
    }
    for (GameObject* root : RootObjects())
        if (root->scene_ != persistent_.get()) DestroyObjectNow(root);
    std::vector<std::unique_ptr<Scene>> old = std::move(scenes_);
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>(name, static_cast<int>(it - registry_.begin())));
    active_ = scenes_.back().get();
    // The old scene objects are gone; their scene records may still be pointed at by the dead.
    for (auto& s : old)
        graveyardScenes_.push_back(std::move(s));
    // Copied because the builder may register scenes itself, which can reallocate registry_ under
    // the iterator.
    SceneBuilder builder = it->second;
    try {
        builder(*this);
    } catch (const std::exception& e) {
        // A builder that throws leaves what it had built so far, and sceneLoaded still fires.
        Log::Exception(e, "building scene " + name);
    }
    sceneLoaded.Invoke(active_);
}

void World::LoadScene(const std::string& name) {
    ActivateScene(name);
}

void World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(registry_.size())) {
        Log::Error("Scene index out of range: " + std::to_string(buildIndex));
        return;
    }
    ActivateScene(registry_[static_cast<size_t>(buildIndex)].first);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    asyncLoads_.push_back(op);
    return op;
}

// Returns null for a bad index, whereas an unknown name yields an operation and is logged only
// when its turn to activate comes.
std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(registry_.size())) {
        Log::Error("Scene index out of range: " + std::to_string(buildIndex));
        return nullptr;
    }
    return LoadSceneAsync(registry_[static_cast<size_t>(buildIndex)].first);
}

// Serves only the front of the queue, one count per frame. Progress reads 0.3, 0.6, 0.9, and the
// scene activates on the third frame. While allowSceneActivation is false it stays at 0.9 and
// later loads wait behind it.
void World::ProcessAsyncLoads() {
    if (asyncLoads_.empty()) return;
    auto op = asyncLoads_.front();
    op->framesLoaded++;
    op->progress_ = std::min(0.9f, 0.3f * static_cast<float>(op->framesLoaded));
    if (op->framesLoaded < kAsyncLoadFrames || !op->allowSceneActivation) return;
    // Removed before activation, as the builder may queue further loads; the local op keeps the
    // operation alive.
    asyncLoads_.erase(asyncLoads_.begin());
    ActivateScene(op->sceneName);
    op->progress_ = 1;
    op->done_ = true;
    op->completed.Invoke();
}

int World::AddHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_.emplace(phase, std::make_pair(id, std::move(hook)));
    return id;
}

void World::RemoveHook(int id) {
    for (auto it = hooks_.begin(); it != hooks_.end(); ++it)
        if (it->second.first == id) {
            hooks_.erase(it);
            return;
        }
}

void World::RunPhase(FramePhase phase) {
    auto range = hooks_.equal_range(phase);
    // Copied so hooks can add or remove hooks freely. One removed during the phase still runs this
    // time, and one added waits for the next run.
    std::vector<std::function<void()>> list;
    for (auto it = range.first; it != range.second; ++it)
        list.push_back(it->second.second);
    for (auto& f : list) {
        try {
            f();
        } catch (const std::exception& e) {
            Log::Exception(e, "frame hook");
        }
    }
}

void World::ForEachComponent(const std::function<void(Component*)>& fn) {
    // Components registered during the walk are not visited. The second bound in the loop covers a
    // list that shrinks meanwhile.
    const size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c || !c->IsAlive() || !c->enabledCalled_ || !c->owner_->activeInHierarchy()) continue;
        fn(c);
    }
}

void World::Unlist(Component* c) {
    auto drop = [c](std::vector<Component*>& list) {
        // Entries become null instead of being erased, so a walk by index does not skip a
        // neighbour; CollectGarbage compacts the lists later.
        std::replace(list.begin(), list.end(), c, static_cast<Component*>(nullptr));
    };
    drop(components_);
    if (c->hasUpdate_) updaters_.Remove(c);
    if (c->hasLateUpdate_) lateUpdaters_.Remove(c);
    drop(startQueue_);
    UnlistVisual(c);
    listsHoldNulls_ = true;
    ChangeMark::Mark();
}

void World::RunStarts() {
    if (startQueue_.empty()) return;
    // As a walk over every component in registration order would: the ones registered before
    // the pass, including those another's Start enables further along.
    const uint64_t last = nextSerial_;
    std::vector<Component*> batch = std::move(startQueue_);
    startQueue_.clear();
    std::vector<Component*> waiting;
    auto bySerial = [](Component* a, Component* b) { return a->serial_ < b->serial_; };
    std::erase(batch, nullptr);
    std::sort(batch.begin(), batch.end(), bySerial);
    for (size_t i = 0; i < batch.size(); ++i) {
        Component* c = batch[i];
        // The batch is a local copy that Unlist cannot reach, so destroyed components are
        // recognised here by IsAlive.
        if (!c || !c->IsAlive() || c->started_ || !c->enabledCalled_) continue;
        if (!c->owner_->activeInHierarchy()) {
            // Enabled under a parent that was made inactive without telling it: it starts when shown.
            waiting.push_back(c);
            continue;
        }
        c->started_ = true;
        Guarded(c, "Start", [c] { c->Start(); });
        if (startQueue_.empty()) continue;
        const uint64_t at = c->serial_;
        std::vector<Component*> later;
        for (Component* n : startQueue_) {
            // With serials {2, 5, 9} and last at 11, a Start of 2 that enables 7 gets it run
            // between 5 and 9. Enabling 1, already passed, or a new 12 leaves it for the next
            // pass.
            if (n && n->serial_ > at && n->serial_ <= last)
                batch.push_back(n);
            else
                later.push_back(n);
        }
        startQueue_ = std::move(later);
        std::sort(batch.begin() + static_cast<std::ptrdiff_t>(i) + 1, batch.end(), bySerial);
    }
    startQueue_.insert(startQueue_.end(), waiting.begin(), waiting.end());
}

void World::RunHook(HookList& hooks, const char* hook, void (Component::*fn)()) {
    // As a walk over every component would: each enabled one registered before the pass, in
    // registration order, also when hooks enable or disable others on the way.
    const uint64_t last = nextSerial_;
    const std::vector<Component*>& list = hooks.list;
    uint64_t seen = hooks.changes;
    for (size_t i = 0; i < list.size();) {
        Component* c = list[i];
        // The list is sorted by serial, so everything from here on was registered during this
        // pass.
        if (c->serial_ > last) break;
        const uint64_t at = c->serial_;
        if (c->started_ && c->IsAlive() && c->owner_->activeInHierarchy())
            Guarded(c, hook, [c, fn] { (c->*fn)(); });
        if (hooks.changes == seen) {
            ++i;
            continue;
        }
        seen = hooks.changes;
        // Resumes at the first serial above the one just run. If 5 in {3, 5, 8} removes 3, the
        // list is {5, 8} and the index becomes 1, where 8 sits; simply adding one would skip it.
        i = static_cast<size_t>(
            std::upper_bound(list.begin(), list.end(), at,
                             [](uint64_t s, const Component* x) { return s < x->serial_; }) -
            list.begin());
    }
}

// The order matters: loads come before RunStarts, so a new scene gets Start and Update in the same
// frame, and coroutines and tweens run before LateUpdate, which sees their results.
void World::Step(double dt) {
    g_current = this;
    SetCurrentScheduler(&scheduler_);
    Time::Advance(dt);
    RunPhase(FramePhase::Input);
    ProcessAsyncLoads();
    RunStarts();
    RunHook(updaters_, "Update", &Component::Update);
    RunPhase(FramePhase::PostUpdate);
    scheduler_.RunFrame();
    tweens_.Update(Time::deltaTime(), Time::unscaledDeltaTime());
    RunHook(lateUpdaters_, "LateUpdate", &Component::LateUpdate);
    RunPhase(FramePhase::PostLateUpdate);
    RunPhase(FramePhase::Render);
    scheduler_.RunEndOfFrame();
    RunPhase(FramePhase::EndOfFrame);
    CollectGarbage();
}

void World::StepFrames(int frames, double dt) {
    // The frame in which Quit is called still finishes; the flag is read only between frames.
    for (int i = 0; i < frames && !quitRequested_; ++i)
        Step(dt);
}

void World::StepSeconds(double seconds, double dt) {
    // Rounds to the nearest frame count and runs at least one: 0.001 s at a dt of 0.02 gives 0,
    // raised to 1. dt must be above zero.
    int frames = static_cast<int>(seconds / dt + 0.5);
    StepFrames(std::max(frames, 1), dt);
}

void World::CollectGarbage() {
    // Taken out first, so a Destroy called from an OnDestroy handler lands in a fresh list and
    // waits for the next collection.
    auto pending = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& r : pending)
        if (r) DestroyImmediate(r.Get());
    scheduler_.FlushDestroyed();
    if (listsHoldNulls_) {
        listsHoldNulls_ = false;
        for (auto* list : {&components_, &startQueue_})
            std::erase(*list, nullptr);
    }
    // Last, because the destructions above have just filled it.
    graveyard_.clear();
}

void World::SetFocus(bool focus) {
    focus_ = focus;
    ForEachComponent([this, focus](Component* c) {
        Guarded(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focus); });
    });
}

void World::SetPaused(bool paused) {
    ForEachComponent([this, paused](Component* c) {
        Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    });
}

void World::Quit() {
    if (quitRequested_) return;
    // Set before the hooks, so calling Quit from OnApplicationQuit returns at once.
    quitRequested_ = true;
    ForEachComponent(
        [this](Component* c) { Guarded(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
}

}  // namespace engine
