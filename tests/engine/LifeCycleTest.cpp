/*
 * Checks when the engine calls components, routines, tweens, timed calls and events, and when it
 * must stop calling them. Probes write what happens to them into a journal that the fixture owns;
 * a test acts, runs some frames and compares the lines in order. Take empties the journal, so each
 * check sees only what came after the one before. Things that must not happen are checked by the
 * absence of their line.
 */
#include "engine/animation/Tween.h"
#include "engine/animation/TweenRunner.h"
#include "engine/scene/Scheduler.h"
#include "support/EngineTest.h"

namespace kolbrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Journal& entries) : journal(entries) {}

    void Note(const std::string& what) { journal.push_back(GetNode().name + ' ' + what); }
    void Hear() { Note("heard"); }
    // The text is taken by value because the routine outlives the call: a reference to a temporary
    // would dangle after the first wait.
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }
    Routine NoteTwice() {
        Note("begun");
        // The outer routine goes on only when the inner one has ended, so the two notes come half
        // a second apart.
        co_await NoteAfter(Seconds(0.5F), "inner");
        co_await NoteAfter(Seconds(0.5F), "outer");
    }
    Routine DestroyItself() {
        co_await NextFrame();
        DestroyNode();
        // Destroying the node does not cut the running step short. The routine ends at its next
        // wait, so "resumed" must never be noted.
        Note("still in the step");
        co_await NoteAfter(NextFrame(), "resumed");
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken " + GetNode().name);
    }

    // Refers to the fixture's journal, which has to outlive the probe.
    Journal& journal;
};

// Kept apart from Probe so that the other tests' journals are not filled with life cycle notes.
class LoudProbe : public Probe {
public:
    using Probe::Probe;
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class LifeCycleTest : public EngineTest {
protected:
    // The probes have to go while the journal still exists, since OnDestroy may write to it.
    // Members are destroyed after this body but before the base class, so leaving it to the base
    // would be too late.
    ~LifeCycleTest() override { Relaunch(); }
    Probe& AddProbe(const std::string& name) { return scene->AddChild(name).Add<Probe>(journal); }
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
};

TEST_F(LifeCycleTest, ATreeWakesWholeThenIsEnabledThenStartsAndHiddenPartsWait) {
    Node& root = scene->Instantiate("a", [this](Node& a) {
        a.Add<LoudProbe>(journal);
        a.AddChild("b").Add<LoudProbe>(journal);
        // Switched off while the tree is being built, so it gets no call at all, not even Awake
        // or, later, OnDestroy.
        a.AddChild("hidden").Add<LoudProbe>(journal).SetActive(false);
    });
    EXPECT_THAT(Take(), ElementsAre("a awake", "b awake", "a enable", "b enable"));
    // The second frame shows that Start comes only once; being shown again below does not repeat
    // it either.
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a start", "b start"));
    root.SetActive(false);
    root.SetActive(true);
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a enable", "b enable"));

    const Handle<Node> child = root.Find("b");
    root.Destroy();
    // Destroy takes effect before it returns: no frame is run between it and this check.
    EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(child);
    // Using a handle whose node is gone throws instead of reaching freed memory.
    EXPECT_THROW(child->SetActive(true), std::logic_error);
}

TEST_F(LifeCycleTest, AFrameRunsItsPhasesInOrder) {
    Probe& probe = AddProbe("p");
    // Listed in reverse, so that the expected order can only come from the engine and not from the
    // order of adding. The listeners hold references into this array, which must last until the
    // frame has run.
    const std::pair<Event<>*, std::string> phases[] = {
        {&engine->draw, "draw"},           {&engine->lateUpdate, "late"},   {&engine->update, "update"},
        {&engine->physicsStep, "physics"}, {&engine->fixedUpdate, "fixed"}, {&engine->input, "input"}};
    for (const auto& phase : phases) phase.first->Add(&probe, [&] { probe.Note(phase.second); });
    probe.StartRoutine(probe.NoteAfter(EndOfFrame(), "end"));
    tween::MoveX(probe, 1, 1).OnUpdate(&probe, [&] { probe.Note("tween"); });
    probe.StartRoutine(probe.NoteAfter(NextFrame(), "routine"));
    probe.Invoke(0, [&] { probe.Note("call"); });

    // Long enough for two fixed steps, so the fixed update and the physics step come twice, in
    // pairs, before the one update.
    engine->RunFrame(0.045);
    EXPECT_THAT(Take(), ElementsAre("p input", "p fixed", "p physics", "p fixed", "p physics", "p update", "p routine",
                                    "p call", "p tween", "p late", "p draw", "p end"));
}

TEST_F(LifeCycleTest, RoutinesNestFollowGameTimeAndEndWhenHiddenButTimedCallsGoOn) {
    Probe& probe = AddProbe("p");
    probe.StartRoutine(probe.NoteTwice());
    probe.StartRoutine(probe.NoteAfter(RealSeconds(1), "real"));
    probe.Invoke(2, [&] { probe.Note("call"); });
    // No frame has run yet: a routine runs up to its first wait as soon as it is started.
    EXPECT_THAT(Take(), ElementsAre("p begun"));
    Time::SetScale(0);
    RunFor(3);
    EXPECT_THAT(Take(), ElementsAre("p real"));
    Time::SetScale(1);
    // The wait of 0.5 s is over after fifteen frames of a thirtieth of a second, so fourteen must
    // not be enough.
    RunFrames(14);
    EXPECT_THAT(Take(), IsEmpty());
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("p inner"));
    // Hiding ends the routine before "outer", while the call due at 2 s of game time still comes.
    probe.SetActive(false);
    RunFor(2);
    EXPECT_THAT(Take(), ElementsAre("p call"));
}

TEST_F(LifeCycleTest, NothingThatADestroyedObjectOwnedRunsAgain) {
    Probe& host = AddProbe("host");
    Probe& doomed = AddProbe("doomed");
    Event<> event;
    // Added first, so doomed is destroyed in the middle of the cast, before its own listener has
    // had its turn.
    event.Add(&host, [&] { doomed.DestroyNode(); });
    event.Add(&doomed, &Probe::Hear);
    // Started by host but running on doomed's members, so it has to end with either of the two.
    host.StartRoutine(doomed.NoteAfter(Seconds(0.2F), "hosted routine"));
    doomed.StartRoutine(doomed.NoteAfter(Seconds(0.2F), "own routine"));
    doomed.Invoke(0.2F, [&] { doomed.Note("call"); });
    // Here the tween's target goes and the callback's owner stays; in the next line it is the
    // other way round. Neither callback may run.
    tween::Scale(doomed, 2, 0.2F).OnComplete(&host, [&] { host.Note("its tween"); });
    tween::Scale(host, 2, 0.2F).OnComplete(&doomed, [&] { doomed.Note("its callback"); });
    RunFrames(2);
    event.Cast();
    RunFor(1);
    EXPECT_THAT(Take(), IsEmpty());
    // Nothing may stay queued either, even if it would do no harm when its time came.
    EXPECT_EQ(Service<Scheduler>().Count() + Service<TweenRunner>().Count(), 0);
}

TEST_F(LifeCycleTest, AnObjectMayDestroyItselfInItsOwnRoutineTweenOrCall) {
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b");
    Probe& c = AddProbe("c");
    a.StartRoutine(a.DestroyItself());
    tween::MoveX(b, 1, 1).OnUpdate(&b, [&] { b.DestroyNode(); }).OnComplete(&b, [&] { b.Note("completed"); });
    c.Invoke(0, [&] { c.DestroyNode(); });
    // Due in the same frame as the call that destroys c, so the check for a living owner has to be
    // made before each call, not once a frame.
    c.Invoke(0, [&] { c.Note("second call"); });
    RunFor(2);
    EXPECT_THAT(Take(), ElementsAre("a still in the step"));
}

TEST_F(LifeCycleTest, ACastUsesTheListItBeganWithAndListeningEndsOnDisable) {
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b");
    Probe& c = AddProbe("c");
    Event<> event;
    a.Listen(event, [&] {
        // Hiding a ends what it listened to through Listen, so it takes no part in the second
        // cast.
        a.SetActive(false);
        // Takes away one of b's two entries. The first cast still reaches both, and does not reach
        // c, which was added during it.
        event.Remove(&b, &Probe::Hear);
        event.Add(&c, &Probe::Hear);
    });
    event.Add(&b, &Probe::Hear);
    event.Add(&b, &Probe::Hear);
    event.Cast();
    EXPECT_THAT(Take(), ElementsAre("b heard", "b heard"));
    event.Cast();
    EXPECT_THAT(Take(), ElementsAre("b heard", "c heard"));
}

TEST_F(LifeCycleTest, WhatHidesItselfWhileBeingEnabledIsLeftListeningToNothing) {
    struct Shy : Probe {
        using Probe::Probe;
        void OnEnable() override {
            // Hides itself the first time only. The Listen that follows then comes from a
            // component already hidden and must leave no listener behind.
            if (std::exchange(hides, false)) SetActive(false);
            Listen(Engine::Get().update, &Probe::Hear);
        }
        bool hides = true;
    };
    Shy& shy = scene->AddChild("shy").Add<Shy>(journal);
    RunFrames(1);
    EXPECT_THAT(Take(), IsEmpty());
    shy.SetActive(true);
    RunFrames(1);
    // Heard once, not twice: the first, hidden Listen has left nothing.
    EXPECT_THAT(Take(), ElementsAre("shy heard"));
}

TEST_F(LifeCycleTest, AnExceptionIsOneProblemAndTheFrameGoesOn) {
    Probe& probe = AddProbe("p");
    engine->update.Add(&probe, [] { throw std::runtime_error("every frame"); });
    probe.StartRoutine(probe.Fail());
    probe.StartRoutine(probe.NoteAfter(NextFrame(), "unharmed"));
    RunFrames(3);
    // The listener throws in each of the three frames, yet its message is recorded once. The
    // routine that fails ends alone, and the one started after it still runs.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("every frame"), HasSubstr("broken p")));
    EXPECT_THAT(Take(), ElementsAre("p unharmed"));
}

struct Keeper : Singleton<Keeper> {
    // The first Keeper to wake stays and is taken out of its scene; a later one goes away with its
    // node.
    void Awake() override { KeepFirst(); }
};

TEST_F(LifeCycleTest, ASceneLoadWaitsForActivationAndTheFirstSingletonOutlivesScenesButNotTheEngine) {
    auto& scenes = Service<Scenes>();
    int prepared = 0;
    scenes.Register("first", {[](Node& root) { root.AddChild("one").Add<Keeper>(); }});
    scenes.Register("second", {[](Node& root) { root.AddChild("two").Add<Keeper>(); }, {[&] { ++prepared; }}});
    scenes.Load("first");
    const auto load = scenes.LoadAdditive("second");
    // Set before any frame runs, since the load could otherwise finish on its own.
    load->allowActivation = false;
    RunFrames(5);
    // Preparation runs once and the load then rests at kReady, without the scene being listed, for
    // as long as activation is withheld.
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_THAT(scenes.LoadedNames(), ElementsAre("first"));

    load->allowActivation = true;
    RunFrames(1);
    scenes.Unload("first");
    EXPECT_THAT(scenes.LoadedNames(), ElementsAre("second"));
    // The first Keeper has survived the unloading of the scene that made it, and the node "two" of
    // the second is gone.
    EXPECT_EQ(Keeper::instance->GetNode().name, "one");
    EXPECT_EQ(scenes.Root().Find("two"), nullptr);
    Relaunch();
    EXPECT_FALSE(Keeper::instance);
}

}  // namespace
}  // namespace kolbrix
