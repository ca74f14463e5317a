#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "tests/support/WorldFixture.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

class Recorder : public Component {
public:
    explicit Recorder(std::string _tag) : tag(std::move(_tag)) {}
    std::string tag;
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { journal.push_back(tag + ".Awake"); }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void Update() override {
        journal.push_back(tag + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

class Lifecycle : public testing_support::WorldFixture {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(Lifecycle, CreationHooksOfAFrameRunBeforeAnyStartAndStartBeforeUpdate) {
    world->CreateObject("a")->AddComponent<Recorder>("a");
    world->CreateObject("b")->AddComponent<Recorder>("b");
    StepFrames(1);
    const std::vector<std::string> expected{"a.Awake", "a.OnEnable", "b.Awake",  "b.OnEnable", "a.Start",
                                            "b.Start", "a.Update",   "b.Update", "a.LateUpdate", "b.LateUpdate"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsOnTheNextFrame) {
    auto* spawner = world->CreateObject("spawner")->AddComponent<Recorder>("s");
    spawner->onUpdate = [this](Recorder& self) {
        world->CreateObject("late")->AddComponent<Recorder>("late");
        self.onUpdate = nullptr;
    };
    StepFrames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.Update"), 0);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "late.Awake"), journal.end());
    journal.clear();
    StepFrames(1);
    const std::vector<std::string> expected{"late.Start", "s.Update", "late.Update", "s.LateUpdate", "late.LateUpdate"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesGoNull) {
    GameObject* parent = world->CreateObject("parent");
    parent->AddComponent<Recorder>("p");
    GameObject* child = world->CreateObject("child", &parent->transform());
    child->AddComponent<Recorder>("c");
    Ref<GameObject> parentRef = parent;
    Ref<Recorder> childRecorder = child->GetComponent<Recorder>();
    StepFrames(1);
    journal.clear();

    auto* killer = world->CreateObject("killer")->AddComponent<Recorder>("k");
    killer->onUpdate = [&](Recorder& self) {
        Destroy(parent);
        EXPECT_TRUE(parentRef) << "still there until the frame ends";
        self.onUpdate = nullptr;
    };
    StepFrames(2);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder);
    EXPECT_TRUE(childRecorder == nullptr);
    // Children go first, each disabled before it is destroyed.
    const auto at = [](const std::string& s) { return std::find(journal.begin(), journal.end(), s) - journal.begin(); };
    EXPECT_LT(at("c.OnDisable"), at("c.OnDestroy"));
    EXPECT_LT(at("c.OnDestroy"), at("p.OnDisable"));
    EXPECT_LT(at("p.OnDisable"), at("p.OnDestroy"));
    EXPECT_EQ(world->Find("child"), nullptr);
}

TEST_F(Lifecycle, DeactivationPairsEnableHooksAndDelaysAwakeUntilActive) {
    GameObject* object = world->CreateObject("sleeper");
    object->SetActive(false);
    object->AddComponent<Recorder>("z");
    EXPECT_TRUE(journal.empty()) << "an inactive object's component wakes when it is activated";
    object->SetActive(true);
    StepFrames(1);
    object->SetActive(false);
    object->SetActive(false);
    StepFrames(1);
    const std::vector<std::string> expected{"z.Awake", "z.OnEnable", "z.Start", "z.Update", "z.LateUpdate", "z.OnDisable"};
    EXPECT_EQ(journal, expected);
}

// A kind that says it has nothing to do every frame.
class StillRecorder : public Recorder {
public:
    using Recorder::Recorder;
    bool UpdatesEveryFrame() const override { return false; }
};

TEST_F(Lifecycle, KindsThatDoNotUpdateStillWakeAndStartButSkipTheFrameLoop) {
    world->CreateObject("still")->AddComponent<StillRecorder>("s");
    StepFrames(2);
    const std::vector<std::string> expected{"s.Awake", "s.OnEnable", "s.Start"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Lifecycle, HierarchyActivityFollowsEveryAncestorThroughReparenting) {
    GameObject* root = world->CreateObject("root");
    GameObject* middle = world->CreateObject("middle", &root->transform());
    GameObject* leaf = world->CreateObject("leaf", &middle->transform());
    GameObject* elsewhere = world->CreateObject("elsewhere");
    root->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    middle->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(leaf->ActiveInHierarchy()) << "its own parent is still off";
    leaf->transform().SetParent(&elsewhere->transform());
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    elsewhere->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    middle->SetActive(true);
    leaf->transform().SetParent(&middle->transform());
    EXPECT_TRUE(leaf->ActiveInHierarchy());
}

TEST_F(Lifecycle, FindsByNameTagAndType) {
    GameObject* manager = world->CreateObject("Manager");
    manager->tag = "GameManager";
    manager->AddComponent<Recorder>("m");
    GameObject* hidden = world->CreateObject("Hidden");
    hidden->AddComponent<Recorder>("h");
    hidden->SetActive(false);
    EXPECT_EQ(world->Find("Manager"), manager);
    EXPECT_EQ(world->Find("Hidden"), nullptr);
    EXPECT_EQ(world->FindWithTag("GameManager"), manager);
    EXPECT_EQ(world->FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(world->FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(Lifecycle, FindsADescendantByNameAtAnyDepthDepthFirst) {
    GameObject* root = world->CreateObject("root");
    GameObject* arm = world->CreateObject("Arm", &root->transform());
    GameObject* deepHand = world->CreateObject("Hand", &world->CreateObject("Elbow", &arm->transform())->transform());
    world->CreateObject("Hand", &root->transform());
    EXPECT_EQ(root->transform().FindInDescendants("Hand"), &deepHand->transform()) << "depth first, in child order";
    EXPECT_EQ(root->transform().Find("Hand"), root->transform().GetChild(1)) << "Find looks at the children only";
    EXPECT_EQ(root->transform().FindInDescendants("Leg"), nullptr);
    EXPECT_EQ(root->transform().FindInDescendants("root"), nullptr) << "the node itself is not its descendant";
}

TEST_F(Lifecycle, TransformsComposeAndReparentKeepingWorldPosition) {
    GameObject* parent = world->CreateObject("parent");
    parent->transform().localPosition = {100, 50};
    parent->transform().localScale = {2, 2};
    GameObject* child = world->CreateObject("child", &parent->transform());
    child->transform().localPosition = {10, 0};
    EXPECT_FLOAT_EQ(child->transform().GetPosition().x, 120.0f);
    parent->transform().localRotation = 90.0f;
    EXPECT_NEAR(child->transform().GetPosition().x, 100.0f, 1e-3);
    EXPECT_NEAR(child->transform().GetPosition().y, 70.0f, 1e-3);
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().GetPosition().y, 70.0f, 1e-3);
    EXPECT_EQ(parent->transform().ChildCount(), 0);
}

TEST(EventTest, HandlersRunInOrderAndRemovalDuringDispatchTakesEffectNextTime) {
    Event<int> event;
    std::vector<std::string> calls;
    EventToken second = 0;
    event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Remove(second);
    });
    second = event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "first 2"}));
}

TEST(EventTest, ScopedConnectionDisconnectsOnScopeExit) {
    Event<> event;
    int calls = 0;
    {
        ScopedConnection connection(event, [&] { ++calls; });
        event.Invoke();
    }
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Empty());
}

}  // namespace
