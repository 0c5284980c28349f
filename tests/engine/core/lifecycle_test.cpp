// The order of every lifecycle hook, across the situations a game meets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

// Does not own the log. A test points it at a local vector before the first Recorder hook can run,
// because Note writes through it without a null check.
std::vector<std::string>* journal = nullptr;

// Writes "<node>.<hook>" for every hook it receives.
class Recorder : public Component {
public:
    // Optional extra action for a case. It runs after "Update" is noted, so whatever hooks it
    // causes are logged behind the update that caused them.
    std::function<void(Recorder&)> OnUpdate;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (OnUpdate) OnUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal->push_back(GetNode().Name + "." + hook); }
};

// Play drives a fresh World, and Expected is the journal it must leave, entry by entry.
struct Case {
    const char* Name;
    std::function<void(World&)> Play;
    std::vector<std::string> Expected;
};

// A root "a" with children "b" and "c", each with one Recorder, built as one instantiation.
Node* BuildTree(World& world, bool childCHidden = false) {
    Node* a = world.CreateNode("a");
    World::BuildScope scope(world, a);
    Node* b = world.CreateNode("b", a);
    Node* c = world.CreateNode("c", a);
    // Hidden before its Recorder is added, so that Recorder has no Awake until the node is shown.
    if (childCHidden) c->SetActive(false);
    a->AddComponent<Recorder>();
    b->AddComponent<Recorder>();
    c->AddComponent<Recorder>();
    return a;
}

// Cases use two tricks to keep the lists readable: clear() drops the hooks of the setup, and a
// "--" entry separates what came before a point from what came after it.
const std::vector<Case> kCases = {
    {"instantiation awakes in tree order, then starts and updates",
     [](World& w) {
         BuildTree(w);
         w.Step(0.1f);
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable", "a.Start",
      "b.Start", "c.Start", "a.Update", "b.Update", "c.Update"}},
    {"a hidden node awakes when first shown and starts on the next frame",
     [](World& w) {
         Node* a = BuildTree(w, true);
         w.Step(0.1f);
         journal->push_back("--");
         // c catches up on Awake and OnEnable here, and its Start still comes before a.Update, the
         // first update of the next frame.
         a->Find("c")->SetActive(true);
         w.Step(0.1f);
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update",
      "b.Update", "--", "c.Awake", "c.OnEnable", "c.Start", "a.Update", "b.Update", "c.Update"}},
    {"hiding a parent disables children in tree order and stops their updates",
     [](World& w) {
         Node* a = BuildTree(w);
         w.Step(0.1f);
         journal->clear();
         a->SetActive(false);
         // This frame adds no entry because the whole tree is hidden. Showing it again repeats
         // OnEnable but neither Awake nor Start, which run once per component.
         w.Step(0.1f);
         a->SetActive(true);
         w.Step(0.1f);
     },
     {"a.OnDisable", "b.OnDisable", "c.OnDisable", "a.OnEnable", "b.OnEnable", "c.OnEnable",
      "a.Update", "b.Update", "c.Update"}},
    {"re-parenting under a hidden node disables; back under an active one enables",
     [](World& w) {
         Node* a = BuildTree(w);
         Node* hidden = w.CreateNode("hidden");
         hidden->SetActive(false);
         w.Step(0.1f);
         journal->clear();
         a->Find("b")->SetParent(hidden);
         a->Find("c")->SetParent(hidden, false);
         // Child(0) is b, since it was moved first. c stays behind and gets no OnEnable. No Step
         // follows, so the hooks come from the SetParent calls themselves.
         hidden->Child(0)->SetParent(a);
     },
     {"b.OnDisable", "c.OnDisable", "b.OnEnable"}},
    {"destruction during Update ends at the end of the frame",
     [](World& w) {
         Node* a = BuildTree(w);
         w.Step(0.1f);
         journal->clear();
         // The callback stays installed and runs again in the second frame, when b is already
         // gone. That must add no further hooks.
         a->GetComponent<Recorder>()->OnUpdate = [&w](Recorder& r) {
             w.Destroy(r.GetNode().Find("b"));
         };
         w.Step(0.1f);
         journal->push_back("--");
         w.Step(0.1f);
     },
     // b is out at once: it misses its Update in the frame that destroyed it.
     {"a.Update", "c.Update", "b.OnDisable", "b.OnDestroy", "--", "a.Update", "c.Update"}},
    {"a component added at run time awakes at once and starts before its first update",
     [](World& w) {
         Node* a = BuildTree(w);
         w.Step(0.1f);
         journal->clear();
         a->GetComponent<Recorder>()->OnUpdate = [](Recorder& r) {
             // Without this check the callback would add another d each frame. Awake and OnEnable
             // of d run inside AddComponent, between a.Update and b.Update, while Start waits for
             // the next frame. d then updates after c although it sits under b, so updates do not
             // follow tree order here.
             if (!r.GetNode().Find("b")->GetComponent<Recorder>()->GetNode().Find("d")) {
                 Node* d = r.GetWorld().CreateNode("d", r.GetNode().Find("b"));
                 d->AddComponent<Recorder>();
             }
         };
         w.Step(0.1f);
         journal->push_back("--");
         w.Step(0.1f);
     },
     {"a.Update", "d.Awake", "d.OnEnable", "b.Update", "c.Update", "--", "d.Start", "a.Update",
      "b.Update", "c.Update", "d.Update"}},
    {"a disabled component gets no hooks but OnDisable, and its Start waits for enabling",
     [](World& w) {
         Node* a = BuildTree(w);
         // b is already awake and enabled at this point, so OnDisable is logged at once. Its Start
         // is held back through the first frame and runs after the second OnEnable, with no second
         // Awake.
         a->Find("b")->GetComponent<Recorder>()->SetEnabled(false);
         w.Step(0.1f);
         journal->push_back("--");
         a->Find("b")->GetComponent<Recorder>()->SetEnabled(true);
         w.Step(0.1f);
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable", "b.OnDisable",
      "a.Start", "c.Start", "a.Update", "c.Update", "--", "b.OnEnable", "b.Start", "a.Update",
      "b.Update", "c.Update"}},
    {"destroying a hidden subtree calls OnDestroy only where Awake ran",
     [](World& w) {
         Node* a = BuildTree(w, true);
         journal->clear();
         // c was built hidden and never awoke, so it leaves no entry. The OnDisable hooks of the
         // subtree come before the first OnDestroy, unlike Awake and OnEnable, which alternate
         // node by node.
         w.Destroy(a);
         w.Step(0.1f);
     },
     {"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}},
};

class LifecycleOrder : public testing::TestWithParam<Case> {};

// Plays one case in its own World and compares the journal with the expected list.
TEST_P(LifecycleOrder, HooksComeInOrder) {
    std::vector<std::string> log;
    journal = &log;
    {
        // The world must end inside this block, while log exists and journal still points at it,
        // because its teardown calls hooks that write there.
        World world;
        GetParam().Play(world);
        journal = &log;
    }
    journal = nullptr;
    // The world's own teardown is not part of the case.
    std::vector<std::string> played(log.begin(),
                                    log.begin() + std::min(log.size(), GetParam().Expected.size()));
    EXPECT_EQ(played, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(World, LifecycleOrder, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             // GoogleTest allows just letters, digits and underscores in these
                             // names, so "a hidden node" becomes "a_hidden_node". Case names must
                             // still differ after this replacement.
                             std::string name;
                             for (const char* p = info.param.Name; *p; ++p)
                                 name += std::isalnum(*p) ? *p : '_';
                             return name;
                         });

// Destroying a marks its child b and the component on b at once, but the objects stay reachable
// through handles and lookups until the Step ends.
TEST(World, DestroyedObjectsAreMarkedAtOnceAndReadAsAbsentAfterTheFrame) {
    World world;
    Node* a = world.CreateNode("a");
    Node* b = world.CreateNode("b", a);
    Handle<Node> ha(a), hb(b);
    std::vector<std::string> log;
    journal = &log;
    Recorder* r = b->AddComponent<Recorder>();
    Handle<Component> hr(r);
    world.Destroy(a);
    EXPECT_TRUE(hb);  // still there until the end of the frame, for OnDestroy's lookups...
    EXPECT_EQ(a->Find("b"), b);
    EXPECT_EQ(b->GetComponent<Recorder>(), r);
    EXPECT_TRUE(b->IsDestroying());  // ...but marked, so queries leave it out
    EXPECT_TRUE(r->IsDestroying());
    EXPECT_FALSE(r->IsActiveAndEnabled());
    world.Step(0.1f);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
    EXPECT_FALSE(hr);
    // The Recorder went away in the Step above, so the world's teardown, which runs after log is
    // gone, has no hook left to write.
    journal = nullptr;
}

// A refused move returns false and leaves both parent links as they were.
TEST(World, SetParentRefusesCycles) {
    World world;
    Node* a = world.CreateNode("a");
    Node* b = world.CreateNode("b", a);
    EXPECT_FALSE(a->SetParent(b));
    EXPECT_FALSE(a->SetParent(a));
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(a->Parent(), nullptr);
}

TEST(World, InstanceIdsAreNonZeroAndUniqueAmongLiveObjects) {
    World world;
    std::vector<int32_t> ids;
    for (int i = 0; i < 100; ++i) ids.push_back(world.CreateNode("n")->InstanceId());
    // Sorting puts equal ids side by side, so adjacent_find reaches the end exactly when there are
    // no duplicates.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0), 0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct CountingService : WorldService {
    explicit CountingService(World&) {}
    int Frames = 0;
    // Points at a flag outside the service, so a test can read it after the service is gone. Null
    // means nobody is watching.
    bool* Alive = nullptr;
    void EndFrame() override { ++Frames; }
    ~CountingService() override {
        if (Alive) *Alive = false;
    }
};

// Reaches the service while it is torn down with the world.
struct ServiceUser : Component {
    // Must be set before the component is destroyed, since OnDestroy writes through it unchecked.
    bool* SawService = nullptr;
    void OnDestroy() override {
        *SawService = GetWorld().FindService<CountingService>() != nullptr;
    }
};

// FindService only looks and gives null before the first use, while Service creates on first call
// and then returns the same object. Both flags are declared outside the block because they are
// written during the world's teardown: first OnDestroy of the user node still finds the service,
// then the service itself goes.
TEST(World, ServicesAreMadeOnceAndOutliveEveryNode) {
    bool alive = true, sawService = false;
    {
        World world;
        EXPECT_EQ(world.FindService<CountingService>(), nullptr);
        CountingService& service = world.Service<CountingService>();
        service.Alive = &alive;
        EXPECT_EQ(&world.Service<CountingService>(), &service);
        world.CreateNode("user")->AddComponent<ServiceUser>()->SawService = &sawService;
        world.Step(0.1f);
        world.Step(0.1f);
        EXPECT_EQ(service.Frames, 2);
    }
    EXPECT_TRUE(sawService);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace engine
