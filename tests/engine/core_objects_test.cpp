/*
 * Exercises the life of objects and components in a world: which hooks run, in what order, and
 * when things enter or leave the look-ups. Tracer components append a line for the hooks they
 * receive to one list that g_trace points at. The tests build objects, step frames with Frames(n)
 * and compare that list, or what the world reports, with what is expected. A component added to an
 * active object wakes before its tag can be set, so tests that read tags clear the list first or
 * filter it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {
// Hooks reach the fixture's list through this pointer. It is null outside SetUp to TearDown, and
// Note() then records nothing.
std::vector<std::string>* g_trace = nullptr;

class Tracer : public Component {
  public:
    std::string tag;
    // With an empty tag the record begins with the colon: an untagged Tracer gives ":Awake", one
    // tagged "c" gives "c:Awake".
    void Note(const std::string& what) {
        if (g_trace) g_trace->push_back(tag + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class ObjectsTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_trace = &trace;
    }
    // The base teardown goes first, so hooks it may set off still write into a live list. The
    // pointer is cleared afterwards because trace ends with the fixture.
    void TearDown() override {
        WorldTest::TearDown();
        g_trace = nullptr;
    }
    std::vector<std::string> trace;
};
}  // namespace

TEST_F(ObjectsTest, HooksRunInLifecycleOrder) {
    auto* go = world->CreateGameObject("a");
    // AddComponent runs Awake and OnEnable before it returns; Start waits for the first frame and
    // comes just before that frame's Update.
    auto* t = go->AddComponent<Tracer>();
    EXPECT_EQ(trace, (std::vector<std::string>{":Awake", ":OnEnable"}));
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{":Awake", ":OnEnable", ":Start", ":Update", ":LateUpdate"}));
    trace.clear();
    // Disabling first uses up OnDisable, so the destruction adds OnDestroy alone and OnDisable is
    // not repeated.
    t->SetEnabled(false);
    world->DestroyImmediate(go);
    EXPECT_EQ(trace, (std::vector<std::string>{":OnDisable", ":OnDestroy"}));
}

TEST_F(ObjectsTest, InactiveObjectDefersAwakeUntilActivated) {
    auto* go = world->CreateGameObject("a");
    // Deactivated before the component is added, so Awake stays pending and the two frames below
    // leave no record.
    go->SetActive(false);
    go->AddComponent<Tracer>();
    Frames(2);
    EXPECT_TRUE(trace.empty());
    // Activation runs the pending Awake and then OnEnable inside this call, with no frame in
    // between.
    go->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{":Awake", ":OnEnable"}));
}

TEST_F(ObjectsTest, DeactivatingParentDisablesChildren) {
    auto* parent = world->CreateGameObject("p");
    auto* child = world->CreateGameObject("c", &parent->transform());
    child->AddComponent<Tracer>()->tag = "c";
    // The child was active when its Tracer was added, so Awake and OnEnable are already listed,
    // untagged. Dropping them leaves just what the parent causes.
    trace.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(trace, (std::vector<std::string>{"c:OnDisable"}));
    Frames(1);
    EXPECT_EQ(trace.size(), 1u);  // no Start or Update while inactive
}

TEST_F(ObjectsTest, DeferredDestroyKeepsObjectAliveUntilEndOfFrame) {
    auto* go = world->CreateGameObject("a");
    go->AddComponent<Tracer>();
    // A Ref turns false when its object's life ends, so it can still be asked after the
    // destruction.
    Ref<GameObject> ref(go);
    world->Destroy(go);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(go->IsAlive());
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world->Find("a"), nullptr);
}

TEST_F(ObjectsTest, ImmediateDestroyEndsLifeAtOnceWithChildren) {
    auto* parent = world->CreateGameObject("p");
    auto* child = world->CreateGameObject("c", &parent->transform());
    Ref<GameObject> p(parent), c(child);
    world->DestroyImmediate(parent);
    EXPECT_FALSE(p);
    EXPECT_FALSE(c);
    // Nothing is asserted after this frame; it shows that the world can step on with the pair
    // gone.
    Frames(1);
}

TEST_F(ObjectsTest, ComponentDestroyedImmediatelyLeavesObject) {
    auto* go = world->CreateGameObject("a");
    auto* t = go->AddComponent<Tracer>();
    Ref<Tracer> ref(t);
    world->DestroyImmediate(t);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Tracer>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
}

TEST_F(ObjectsTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    auto* go = world->CreateGameObject("a");
    auto* t = go->AddComponent<Tracer>();
    go->SetActive(false);
    EXPECT_EQ(world->FindObjectOfType<Tracer>(), nullptr);
    // Passing true widens the search to inactive objects.
    EXPECT_EQ(world->FindObjectOfType<Tracer>(true), t);
}

TEST_F(ObjectsTest, PersistentObjectsSurviveSceneLoadOthersAreReplaced) {
    int built = 0;
    world->RegisterScene("first", [&](World& w) {
        ++built;
        w.CreateGameObject("scene-object");
    });
    // The build index follows registration order from 0, so this scene gets 1.
    world->RegisterScene("second", [&](World& w) { w.CreateGameObject("second-object"); });
    world->LoadScene("first");
    // Created while "first" is active, so it would go with that scene if it were not marked
    // persistent.
    auto* keeper = world->CreateGameObject("keeper");
    world->DontDestroyOnLoad(keeper);
    Ref<GameObject> sceneObj(world->Find("scene-object"));
    ASSERT_TRUE(sceneObj);
    world->LoadScene("second");
    EXPECT_FALSE(sceneObj);
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_TRUE(world->IsPersistent(keeper));
    EXPECT_NE(world->Find("second-object"), nullptr);
    EXPECT_EQ(world->activeScene()->name(), "second");
    EXPECT_EQ(world->activeScene()->buildIndex(), 1);
}

TEST_F(ObjectsTest, AsyncLoadReportsProgressAndHoldsActivation) {
    world->RegisterScene("main", [](World& w) { w.CreateGameObject("main-object"); });
    auto op = world->LoadSceneAsync("main");
    // With activation held, progress stays at 0.9 however many frames pass, and the scene's
    // builder has not run, so Find gives null.
    op->allowSceneActivation = false;
    Frames(10);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(world->Find("main-object"), nullptr);
    bool completed = false;
    // The subscription lasts as long as sub, which has to stay in scope until the frame that
    // completes the load.
    auto sub = op->completed.Subscribe([&] { completed = true; });
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_NE(world->Find("main-object"), nullptr);
}

TEST_F(ObjectsTest, TransformComposesParentPlacement) {
    auto* parent = world->CreateGameObject("p");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    auto* child = world->CreateGameObject("c", &parent->transform());
    child->transform().SetLocalPosition({1, 1, 0});
    // The local offset is scaled by the parent and added to its position: 10 + 2 * 1 = 12 and 0 +
    // 2 * 1 = 2.
    EXPECT_EQ(child->transform().position(), Vec3(12, 2, 0));
    // A world position is turned back into a local one: (0 - 10) / 2 = -5 for x.
    child->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(child->transform().localPosition(), Vec3(-5, 0, 0));
    // Detaching keeps the world placement, so the parent's scale moves into the child's local
    // scale: 1 * 2 = 2.
    child->transform().SetParent(nullptr);
    EXPECT_EQ(child->transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(child->transform().localScale(), Vec3(2, 2, 1));
}

TEST_F(ObjectsTest, HookFailureIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Registered ahead of the tracer, so the exception comes earlier in the same walk; the
    // tracer's Update is listed only if the walk goes on past it.
    world->CreateGameObject("t")->AddComponent<Thrower>();
    auto* go = world->CreateGameObject("a");
    go->AddComponent<Tracer>();
    LogCapture log;
    trace.clear();
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "boom"));
    EXPECT_NE(std::find(trace.begin(), trace.end(), ":Update"), trace.end());
}

namespace {
// An Update the world cannot see from outside the class.
class HiddenUpdate : public Component {
  public:
    int updates = 0;
    int lateUpdates = 0;

  private:
    // A virtual call made through Component still reaches a private override, whereas naming
    // HiddenUpdate::Update from outside does not compile. Detecting hooks by name must therefore
    // not decide whether they run.
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

// Shows another object from its Start.
class Revealer : public Tracer {
  public:
    std::vector<GameObject*> reveal;
    // Its own record is written before anything is revealed. SetActive(true) runs the shown
    // object's Awake and OnEnable inside the loop, so those lines follow directly.
    void Start() override {
        Tracer::Start();
        for (GameObject* g : reveal)
            g->SetActive(true);
    }
};

class Named : public Component {};
class NamedMore : public Named {};
}  // namespace

TEST_F(ObjectsTest, HooksDeclaredOutOfSightStillRun) {
    auto* h = world->CreateGameObject("h")->AddComponent<HiddenUpdate>();
    Frames(3);
    EXPECT_EQ(h->updates, 3);
    EXPECT_EQ(h->lateUpdates, 3);
}

// Start and the frame hooks keep registration order, whatever order the objects were shown
// in; one shown by a Start further along in that order starts that very frame, one earlier
// in it the next frame, as a walk over every component would.
TEST_F(ObjectsTest, StartsAndUpdatesFollowRegistrationOrder) {
    // Deactivating before the Tracer is added delays Awake until the tag is set, so its record
    // carries the name.
    auto hidden = [&](const char* name) {
        auto* g = world->CreateGameObject(name);
        g->SetActive(false);
        g->AddComponent<Tracer>()->tag = name;
        return g;
    };
    GameObject* earlier = hidden("earlier");
    GameObject* a = hidden("a");
    auto* r = world->CreateGameObject("shows")->AddComponent<Revealer>();
    r->tag = "r";
    GameObject* after = hidden("after");
    GameObject* b = hidden("b");
    r->reveal = {earlier, after};
    // Shown in the reverse of their registration order, which tells the two orders apart.
    b->SetActive(true);
    a->SetActive(true);
    trace.clear();
    Frames(1);
    // Registration order is earlier, a, r, after, b. When r starts, the walk is already past
    // "earlier", which merely wakes in this frame; it has yet to reach "after", which starts and
    // updates in it.
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "a:Start", "r:Start", "earlier:Awake", "earlier:OnEnable", "after:Awake",
                         "after:OnEnable", "after:Start", "b:Start", "a:Update", "r:Update", "after:Update",
                         "b:Update", "a:LateUpdate", "r:LateUpdate", "after:LateUpdate", "b:LateUpdate"}));
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"earlier:Start", "earlier:Update", "a:Update", "r:Update",
                                        "after:Update", "b:Update", "earlier:LateUpdate", "a:LateUpdate",
                                        "r:LateUpdate", "after:LateUpdate", "b:LateUpdate"}));
}

TEST_F(ObjectsTest, ALookUpFollowsComponentsAddedAndDestroyed) {
    auto* go = world->CreateGameObject("a");
    // Asked before there is one, so that a miss remembered from here would show up in the next
    // look-up.
    EXPECT_EQ(go->GetComponent<Named>(), nullptr);
    auto* first = go->AddComponent<NamedMore>();
    EXPECT_EQ(go->GetComponent<Named>(), first) << "by its base class";
    EXPECT_EQ(go->GetComponent<NamedMore>(), first);
    auto* second = go->AddComponent<Named>();
    EXPECT_EQ(go->GetComponents<Named>(), (std::vector<Named*>{first, second}));
    world->DestroyImmediate(first);
    EXPECT_EQ(go->GetComponent<Named>(), second);
    // The survivor is a plain Named: it answers for the base type but not for the derived one.
    EXPECT_EQ(go->GetComponent<NamedMore>(), nullptr);
    world->Destroy(second);
    EXPECT_EQ(go->GetComponent<Named>(), second) << "a deferred destroy keeps it until the frame ends";
    Frames(1);
    EXPECT_EQ(go->GetComponent<Named>(), nullptr);
    EXPECT_TRUE(go->GetComponents<Named>().empty());
    // Destroying the whole object: its look-ups find nothing from then on.
    auto* other = world->CreateGameObject("b");
    other->AddComponent<Named>();
    EXPECT_NE(other->GetComponent<Named>(), nullptr);
    world->DestroyImmediate(other);
    EXPECT_EQ(other->GetComponent<Named>(), nullptr);
}

namespace {
// From its Update: hides one behind it and one before it, shows another again, destroys a third.
class Shuffler : public Tracer {
  public:
    Component* hideEarlier = nullptr;
    Component* hide = nullptr;
    Component* show = nullptr;
    GameObject* destroy = nullptr;
    // The targets are cleared at the end, so the changes happen in a single Update and the
    // destroyed object is not used again in the next frame.
    void Update() override {
        Tracer::Update();
        if (hideEarlier) hideEarlier->SetEnabled(false);
        if (hide) hide->SetEnabled(false);
        if (show) show->SetEnabled(true);
        if (destroy) gameObject().world().DestroyImmediate(destroy);
        hideEarlier = hide = show = nullptr;
        destroy = nullptr;
    }
};
}  // namespace

// Hooks that enable, disable or destroy others on the way: those further along are updated
// or not as they stand when the walk reaches them.
TEST_F(ObjectsTest, AnUpdateThatChangesOthersLeavesTheWalkInOrder) {
    auto make = [&](const char* tag) {
        auto* t = world->CreateGameObject(tag)->AddComponent<Tracer>();
        t->tag = tag;
        return t;
    };
    Tracer* before = make("before");
    auto* s = world->CreateGameObject("s")->AddComponent<Shuffler>();
    s->tag = "s";
    Tracer* hidden = make("hidden");
    Tracer* shown = make("shown");
    Tracer* gone = make("gone");
    Tracer* after = make("after");
    // The targets of s are still null here, so this frame gets the Starts out of the way and
    // changes nothing else.
    Frames(1);  // all started
    shown->SetEnabled(false);
    s->hideEarlier = before;
    s->hide = hidden;
    s->show = shown;
    s->destroy = &gone->gameObject();
    trace.clear();
    world->Step(1.0 / 60);
    std::vector<std::string> updates;
    // The colon in the suffix keeps other hooks out: "s:LateUpdate" does not end with ":Update".
    for (const std::string& line : trace)
        if (line.ends_with(":Update")) updates.push_back(line);
    // "before" had its turn ahead of s, so disabling it comes too late for this frame. "hidden"
    // and "gone" are out before the walk reaches them, and "shown" is back in time for its own
    // turn.
    EXPECT_EQ(updates,
              (std::vector<std::string>{"before:Update", "s:Update", "shown:Update", "after:Update"}));
    (void)after;
}
