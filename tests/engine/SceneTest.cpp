// Objects, their life cycle, routines, events and scene loads.
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes its hooks in a shared text, and lets a test act inside them.
struct Probe : Component {
    // One text for all probes, so that it shows the order of hooks across objects. Being static it
    // outlives a test, and the SceneTest constructor empties it.
    static inline std::string Trace;

    Action WhenUpdated, WhenDestroyed;
    Ref<Object> Target;
    std::vector<Ref<Probe>> Friends;
    int Calls = 0;

    void Note(const char* hook) const { Trace += Owner().Name() + '.' + hook + ' '; }
    void Count() { ++Calls; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    // The hook is noted before the action runs, so an action that destroys this very probe cannot
    // lose the note. An empty action is passed over.
    void OnUpdate() override { Note("update"), WhenUpdated ? WhenUpdated() : void(); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"), WhenDestroyed ? WhenDestroyed() : void(); }
};

struct EarlyProbe : Probe {
    // Hides the order that a plain Probe has. The lower number puts its hooks ahead of a Probe's
    // in the same phase, even if it was made later.
    static constexpr int Order = -1;
};

std::string TakeTrace() { return std::exchange(Probe::Trace, {}); }

struct SceneTest : EngineTest {
    SceneTest() { TakeTrace(); }
};

TEST_F(SceneTest, ASceneIsBuiltWholeAndThenRunsPhaseByPhase) {
    Scenes::Add("Test", [] {
        Object::Create("a").Add<Probe>();
        Object::Create("b").Add<EarlyProbe>();
        Object& hidden = Object::Create("hidden");
        hidden.Add<Probe>();
        hidden.SetActive(false);
        // Checked inside the builder: no hook has run yet although probes were already added, so a
        // hook can count on finding the scene complete.
        EXPECT_EQ(Probe::Trace, "");
    });
    Scenes::OnSceneLoaded().Subscribe([](const std::string&) { Probe::Trace += "loaded "; });
    LoadScene("Test");
    // In each phase b comes before a, by its order and not by its creation. The hidden probe
    // leaves no trace at all, not even of its creation.
    EXPECT_EQ(TakeTrace(),
              "b.create a.create b.enable a.enable loaded b.first a.first b.update a.update b.after a.after ");
}

TEST_F(SceneTest, ActivationRunsHooksAtOnceAndHidesFromLookUps) {
    Object& parent = Object::Create("parent");
    parent.SetActive(false);
    // Under an inactive parent the new component is not even created yet; its first hook waits for
    // the parent to be switched on.
    Probe& probe = parent.AddChild("child").Add<EarlyProbe>();
    EXPECT_EQ(Scenes::FindComponent<Probe>(), nullptr);
    EXPECT_EQ(Scenes::Find("child"), nullptr);

    parent.SetActive(true);
    EXPECT_EQ(Scenes::FindComponent<Probe>(), &probe);
    EXPECT_EQ(Scenes::Find("parent/child"), &probe.Owner());
    parent.SetActive(false);
    parent.SetActive(true);
    Step();
    // Both switches ran their hooks before the frame began. Creation happened once, enabling
    // twice, and the first-frame hook waited for the Step.
    EXPECT_EQ(TakeTrace(),
              "child.create child.enable child.disable child.enable child.first child.update child.after ");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Object& parent = Object::Create("parent");
    parent.SetPosition({1, 2, 3});
    parent.SetEuler({0, 90, 0});
    parent.SetLocalScale(Vec3{2});
    Object& child = Object::Create("child");
    child.SetPosition({5, 2, 3});
    child.SetEuler({30, 200, 350});

    child.SetParent(&parent);
    // The child is 4 to the right of the parent in the world. The parent's turn of 90 degrees
    // makes that its forward direction, and its scale of 2 halves the distance: (0, 0, 2).
    EXPECT_NEAR(glm::distance(child.LocalPosition(), {0, 0, 2}), 0, 1e-5);
    EXPECT_NEAR(glm::distance(child.Euler(), {30, 200, 350}), 0, 1e-3);
    EXPECT_EQ(child.Scale(), Vec3{1});
    EXPECT_LT(child.Forward().y, 0) << "positive pitch looks down";
    parent.SetPosition({0, 0, 0});
    EXPECT_NEAR(child.Position().x, 4, 1e-5);
    // The child already hangs below the parent, so this would close a circle.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, ADeepCopyPointsIntoItself) {
    Object& outside = Object::Create("outside");
    Object& original = Object::Create("original");
    Probe& top = original.Add<Probe>();
    Probe& below = original.AddChild("below").Add<Probe>();
    top.Target = below.Owner();
    // A list of references must be redirected in the copy just as the single one is.
    top.Friends = {below};
    below.Target = outside;

    const Object& copy = original.Clone();
    EXPECT_EQ(copy.Name(), "original");
    EXPECT_EQ(copy.Get<Probe>()->Target.Get(), copy.Child("below"));
    EXPECT_EQ(copy.Get<Probe>()->Friends[0].Get(), copy.Child("below")->Get<Probe>());
    // What lies outside the copied tree is not copied, so the reference goes on pointing to the
    // same object.
    EXPECT_EQ(copy.Child("below")->Get<Probe>()->Target.Get(), &outside);
    EXPECT_EQ(top.Friends[0].Get(), &below);
}

TEST_F(SceneTest, CallbacksMayDestroyAndLoad) {
    Scenes::Add("Next", [] {});
    Object& kept = Object::Create("kept");
    kept.KeepAcrossScenes();
    const Ref<Object> dropped = Object::Create("dropped");
    const Ref<Object> parent = Object::Create("parent");
    const Ref<Probe> first = parent->AddChild("first").Add<Probe>();
    const Ref<Probe> second = parent->AddChild("second").Add<Probe>();
    // The probe destroys its own object from within its update and then asks for a scene. Its
    // destroy hook takes the parent along, and with it `second`, whose update therefore never
    // runs.
    first->WhenUpdated = [&] {
        first->Owner().DestroyNow();
        Scenes::Load("Next");
    };
    first->WhenDestroyed = [&] { parent->DestroyNow(); };

    Step();
    EXPECT_FALSE(parent || first || second);
    EXPECT_THAT(TakeTrace(),
                testing::EndsWith("first.update first.disable first.destroy second.disable second.destroy "));
    // An emptied reference throws when it is used instead of leading to a dead object.
    EXPECT_THROW(first->Count(), std::logic_error);
    // Load only asks for the change: the old scene's object survives the rest of this frame and
    // goes in the next one.
    EXPECT_TRUE(dropped);
    Step();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(Scenes::Find("kept"), &kept);
}

TEST_F(SceneTest, ATemplateThatFailsLeavesNothing) {
    Templates::Add("Broken", [](Object& root) {
        root.Add<Probe>();
        throw std::runtime_error("no");
    });
    EXPECT_THROW(Templates::Instantiate("Broken"), std::runtime_error);
    EXPECT_THROW(Templates::Instantiate("Unknown"), std::invalid_argument);
    // The root was made and had a component before the builder threw. It is taken away again
    // before any hook could run.
    EXPECT_TRUE(Scenes::Roots().empty());
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(SceneTest, EventsFireOverASnapshotAndEndWithTheirOwner) {
    // Held by pointer so that a handler can destroy the event while it fires.
    auto event = std::make_unique<Event<>>();
    Probe& leaver = Object::Create("leaver").Add<Probe>();
    Probe& joiner = Object::Create("joiner").Add<Probe>();
    Probe& victim = Object::Create("victim").Add<Probe>();
    // Subscribed first, so it runs before the others and changes the list under the event that is
    // firing.
    const Subscription meddler = event->Subscribe([&] {
        event->Unsubscribe(&leaver, &Probe::Count);
        event->Subscribe(&joiner, &Probe::Count);
        victim.DestroyNow();
    });
    event->Subscribe(&leaver, &Probe::Count);
    event->Subscribe(&victim, &Probe::Count);
    event->Fire();
    // The leaver is still called, as it was in the list when firing began, and the joiner is not
    // yet. The victim's subscription ended with its owner, snapshot or not.
    EXPECT_THAT((std::array{leaver.Calls, joiner.Calls, victim.Calls}), ElementsAre(1, 0, 0));

    // Without this the meddler would act again and subscribe the joiner once more.
    event->Unsubscribe(meddler);
    event->Subscribe([&] { event.reset(); });
    event->Subscribe(&joiner, &Probe::Count);
    event->Fire();
    // The joiner is subscribed twice by now, and both calls arrive although an earlier handler
    // destroyed the event.
    EXPECT_THAT((std::array{leaver.Calls, joiner.Calls, victim.Calls}), ElementsAre(1, 2, 0));
}

// The counter must outlive the routine, which holds just its address; `each` is taken by value and
// lives inside the routine.
Routine Tick(int* count, Action each = {}) {
    while (true) {
        ++*count;
        if (each) {
            each();
        }
        co_await NextFrame{};
    }
}

TEST_F(SceneTest, ARoutineStepsAtOnceThenOnceAFrameUntilItsObjectSleeps) {
    Probe& probe = Object::Create("a").Add<Probe>();
    int count = 0;
    // Starts the routine from inside an update, while the count is still 0. Later updates
    // therefore start no second one.
    probe.WhenUpdated = [&] { count == 0 ? void(probe.StartRoutine(Tick(&count))) : void(); };
    Step();
    // The step taken at the start is the whole of this frame's share; the routine is not stepped
    // again before the next frame.
    EXPECT_EQ(count, 1);
    Step(2);
    EXPECT_EQ(count, 3);
    probe.Owner().SetActive(false);
    probe.Owner().SetActive(true);
    Step(2);
    // Switching the object off ended the routine, and switching it on does not bring it back.
    EXPECT_EQ(count, 3);
}

TEST_F(SceneTest, ARoutineMayStopItselfAndItsExceptionEndsOnlyIt) {
    Probe& probe = Object::Create("a").Add<Probe>();
    int quitter = 0, thrower = 0, steady = 0;
    RoutineId own;
    // The first call happens inside StartRoutine, before `own` has its value, and so stops
    // nothing. The second, a frame later, stops the routine: it has counted to 2.
    own = probe.StartRoutine(Tick(&quitter, [&] { probe.StopRoutine(own); }));
    probe.StartRoutine(Tick(&thrower, [&] { thrower == 2 ? throw std::runtime_error("boom") : void(); }));
    probe.StartRoutine(Tick(&steady));
    Step(4);
    // The steady one counts once at its start and once in each of four frames, 5 in all, untouched
    // by the end of the other two.
    EXPECT_THAT((std::array{quitter, thrower, steady}), ElementsAre(2, 2, 5));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

Routine WaitInGameTime(int* stage) {
    co_await Seconds{0.5f};
    *stage = 2;
}

Routine WaitInBothTimes(int* stage) {
    co_await RealSeconds{0.5f};
    *stage = 1;
    // Waits for the inner routine to end, and goes on in the same frame in which it does.
    co_await WaitInGameTime(stage);
    *stage = 3;
}

TEST_F(SceneTest, GameTimeStandsStillInAPauseAndALongFrameIsCapped) {
    int stage = 0;
    Time::SetScale(0.00001f);
    Object::Create("a").Add<Probe>().StartRoutine(WaitInBothTimes(&stage));
    Step(29);
    // Twenty-nine frames of 1/60 second are about 0.48 seconds, just short of the half second of
    // real time.
    EXPECT_EQ(stage, 0);
    Wait(5);
    // Five more real seconds end the first wait, but at this scale game time has hardly moved, so
    // the second one holds.
    EXPECT_EQ(stage, 1);
    Time::SetScale(1);
    Step(1, 10);
    // A frame of 10 seconds would end the half-second wait at once if game time took it whole.
    // Capped, it takes two such frames.
    EXPECT_EQ(stage, 1);
    Step(1, 10);
    EXPECT_EQ(stage, 3);

    // Game time crawls at the least but never stops, as the traffic divides by the scale.
    for (const float scale : {0.0f, -1.0f, 0.000001f, std::numeric_limits<float>::quiet_NaN()}) {
        Time::SetScale(scale);
        EXPECT_EQ(Time::Scale(), Time::LeastScale) << scale;
    }
}

TEST_F(SceneTest, HeldFramesReachOnlyTheObjectsThatRunWhileHeld) {
    int game = 0, overlay = 0;
    Object::Create("game").Add<Probe>().StartRoutine(Tick(&game));
    Object& ad = Object::Create("ad");
    ad.SetRunsWhileHeld(true);
    // The probe sits on a child, so the leave to run while held has to reach down from the parent.
    ad.AddChild("card").Add<Probe>().StartRoutine(Tick(&overlay));
    Engine::HoldFrames();
    Step(3);
    // Both counted 1 at their start. The three held frames step only the overlay, to 4, and leave
    // game time at 0.
    EXPECT_THAT((std::array{game, overlay}), ElementsAre(1, 4));
    EXPECT_EQ(Time::Now(), 0);
    Engine::ReleaseFrames();
    Step();
    EXPECT_EQ(game, 2);
}

} // namespace
} // namespace vx
