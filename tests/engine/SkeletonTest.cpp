/*
 * Loads a small rig, its motion, colours and skins from strings in memory and plays them through
 * an Animator, checking which pieces are shown, where they are and which events are raised. SetUp
 * calls Load to fill the skeleton data, gives the animator its address and puts on the Plain skin;
 * tests then start states, run frames and read the pose. Pieces come in the order of the rig's
 * slots, so Piece(0) is the body and, under Plain, Piece(1) is the ankle.
 */
#include <map>

#include "engine/animation/Animator.h"
#include "engine/animation/RigReader.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace kolbrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The hip is 50 above the foot, while the leg measures 30 from thigh to shin and 40 from shin to
// ankle. At rest it therefore has to bend for the ankle to meet the foot.
constexpr const char* kRig = R"({
  "include": ["motion"],
  "palettes": {"file": "colors", "tracks": {"Fur": 0}},
  "parameters": {"Speed": 0},
  "start": ["Stand"],
  "bones": [
    {"name": "root"},
    {"name": "foot", "parent": "root"},
    {"name": "hip", "parent": "root", "y": 50},
    {"name": "thigh", "parent": "hip", "reach": {"target": "foot", "joint": "shin", "length": 40}},
    {"name": "shin", "parent": "thigh", "y": -30}
  ],
  "slots": [
    {"name": "body", "bone": "hip", "tint": "Fur"},
    {"name": "ankle", "bone": "shin", "y": -40},
    {"name": "hair", "bone": "hip"}
  ],
  "looks": {"cross": {"body": "CrossBody", "hair": "CrossHair"}}
})";

// Kick turns to Stand at 0.3, before its own end at 0.4 but after the event at 0.25. A "show" list
// holds until the next one, and an empty list ends it.
constexpr const char* kMotion = R"({
  "states": {
    "Stand": {"track": 1, "transitions": [{"to": "Walk", "parameter": "Speed", "above": 1}]},
    "Walk": {"track": 1, "fade": 0.2},
    "Kick": {"track": 1, "transitions": [{"to": "Stand", "after": 0.3}]}
  },
  "animations": {
    "Stand": {"duration": 1, "loop": true, "keys": [{"at": 0, "hip": {"x": 0}}]},
    "Walk": {"duration": 1, "loop": true, "keys": [{"at": 0, "hip": {"x": 20}, "event": "step"}]},
    "Kick": {"duration": 0.4, "keys": [
      {"at": 0.1, "foot": {"x": 90, "y": 20}, "show": ["cross"]},
      {"at": 0.25, "event": "struck", "show": []}
    ]}
  }
})";

// "replace" changes a slot only if an earlier skin has filled it, and null empties the slot.
constexpr const char* kData = R"({"rig": "rig", "skins": {
  "Plain": {"body": "Body", "ankle": "Ankle"},
  "Hairy": {"hair": "Hair"},
  "Hat": {"hair": {"replace": "Tucked"}, "ankle": null}
}})";

class SkeletonTest : public EngineTest {
protected:
    void SetUp() override {
        Load();
        animator = scene->AddChild("Figure").Add<Animator>();
        animator->Initialize(&data);
        animator->onEvent.Add(animator.Get(), [this](std::string_view name) { events.emplace_back(name); });
        Wear({"Plain"});
    }

    void Load() {
        RigSources sources;
        sources.read = [this](const std::string& path) { return files.at(path); };
        // A Sprite is made from the address of its data, which stays valid because a map does not
        // move its entries as it grows.
        sources.sprite = [this](const std::string& name) { return Sprite(&(sprites[name] = {.name = name})); };
        // Answers with a reference, so the rig is kept in the member and not in a local. It is
        // read through the same sources, which is why they are captured by reference.
        sources.rig = [&](const std::string& path) -> const Rig& { return rig = ReadRig(path, sources); };
        data = ReadSkeletonData("data", sources);
    }

    void Wear(std::initializer_list<const char*> names) {
        Skin combined;
        // All names are gathered into one skin in the order given, which is what lets a later one
        // override an earlier.
        for (const char* name : names) animator->AddSkin(name, combined);
        animator->SetSkin(combined);
    }

    Skeleton::Piece Piece(size_t index) { return animator->GetSkeleton()->Pose()[index]; }

    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const Skeleton::Piece& piece : animator->GetSkeleton()->Pose()) names.push_back(piece.sprite->name);
        return names;
    }

    std::map<std::string, std::string> files{
        {"rig", kRig}, {"motion", kMotion}, {"data", kData}, {"colors", R"({"Fur": {"Red": "#FF0000"}})"}};
    std::map<std::string, SpriteData> sprites;
    Rig rig;
    SkeletonData data;
    Handle<Animator> animator;
    std::vector<std::string> events;
};

TEST_F(SkeletonTest, LaterSkinsOverrideEarlierOnesSlotBySlot) {
    // The pieces keep slot order although Hairy was put on first, and a name that is not known
    // adds nothing.
    Wear({"Hairy", "NoSuchSkin", "Plain"});
    EXPECT_THAT(Shown(), ElementsAre("Body", "Ankle", "Hair"));
    Wear({"Plain", "Hairy", "Hat"});
    EXPECT_THAT(Shown(), ElementsAre("Body", "Tucked"));
    Wear({"Plain", "Hat"});
    EXPECT_THAT(Shown(), ElementsAre("Body"));
}

TEST_F(SkeletonTest, AStateShowsItsLooksRaisesItsEventOnceAndMovesOn) {
    animator->Play("Kick");
    // Seven frames end between the keys at 0.1 and 0.25, and the eighth passes the second. The
    // look also names a CrossHair, but Plain leaves the hair slot empty and it stays so.
    RunFrames(7);
    EXPECT_THAT(Shown(), ElementsAre("CrossBody", "Ankle"));
    EXPECT_THAT(events, ElementsAre());
    RunFrames(1);
    EXPECT_THAT(events, ElementsAre("struck"));
    RunFor(2);
    EXPECT_THAT(Shown(), ElementsAre("Body", "Ankle"));
    EXPECT_THAT(events, ElementsAre("struck"));
    EXPECT_TRUE(animator->IsPlaying("Stand"));
}

TEST_F(SkeletonTest, AParameterFadesToAnotherStateWhichAColourDoesNotDisturb) {
    animator->SetFloat("Speed", 2);
    // Half of the 0.2 fade has passed by now, so the hip is midway between Stand's 0 and Walk's
    // 20.
    RunFrames(4);
    // The name joins the palette's track, Fur, to one of its colours. It plays on track 0 and so
    // leaves the fade on track 1 alone.
    animator->Play("FurRed");
    EXPECT_NEAR(Piece(0).transform.origin.x, 10, 0.1);
    RunFor(2);
    EXPECT_NEAR(Piece(0).transform.origin.x, 20, 0.1);
    EXPECT_EQ(Piece(0).color, kRed);
    EXPECT_EQ(Piece(1).color, kWhite);
    // The event sits on the first key, so it is raised on entering Walk and at the start of each
    // of the two further rounds.
    EXPECT_THAT(events, ElementsAre("step", "step", "step"));
}

TEST_F(SkeletonTest, ALimbBendsOrStretchesToEndOnItsTarget) {
    EXPECT_LT(glm::distance(Piece(1).transform.origin, Vec2(0, 0)), 0.1);
    // The foot goes to (90, 20), about 95 from the hip and beyond the leg's 70, so this time the
    // limb has to stretch.
    animator->Play("Kick");
    RunFrames(3);
    EXPECT_LT(glm::distance(Piece(1).transform.origin, Vec2(90, 20)), 0.1);
}

TEST_F(SkeletonTest, AListenerMayTakeTheSkeletonAway) {
    // Takes the skeleton away from within the event that Kick raises. The rest of that run, and
    // the second Play, must manage without one.
    animator->onEvent.Add(animator.Get(), [this](std::string_view) { animator->Initialize(nullptr); });
    animator->Play("Kick");
    RunFor(1);
    animator->Play("Kick");
    EXPECT_FALSE(animator->IsPlaying("Kick"));
}

TEST_F(SkeletonTest, AMalformedFileIsNamedWithTheCause) {
    struct Case {
        std::string file, good, bad, cause;
    };
    // Each fault keeps the rest of its file intact. A parent or a target must come earlier in the
    // list, so "shin" is refused for both foot and thigh, and two keys at the same time count as
    // out of order.
    const Case cases[] = {
        {"rig", R"("parent": "root")", R"("parent": "shin")", R"(foot: unknown parent "shin")"},
        {"rig", R"("target": "foot")", R"("target": "shin")", "thigh: a limb's target must be listed before it"},
        {"motion", R"("at": 0.25)", R"("at": 0.1)", "Kick: key at 0.1: keys must be in order"},
        {"motion", R"("to": "Walk")", R"("to": "Fly")", R"(Stand: unknown state "Fly")"},
        {"motion", R"("track": 1)", R"("track": 99)", "Stand: there is no such track"},
        {"colors", "#FF0000", "red", "Fur: Red: a colour is written"},
        {"data", R"("body")", R"("tail")", R"(Plain: tail: unknown slot "tail")"},
        {"data", "{", "", "[json.exception.parse_error"},
    };
    // The animator was given the address of the data that Load is about to fill again.
    animator->Initialize(nullptr);
    for (const auto& [file, good, bad, cause] : cases) {
        const std::string sound = files[file];
        // Only the first match is changed: the first parent "root" is foot's, and the first track
        // is Stand's.
        files[file].replace(sound.find(good), good.size(), bad);
        // The message must begin the cause with the file at fault, even one such as "colors" that
        // is reached only by way of the rig.
        EXPECT_THAT([this] { Load(); }, testing::ThrowsMessage<FatalError>(HasSubstr(file + ".json: " + cause)));
        files[file] = sound;
    }
}

}  // namespace
}  // namespace kolbrix
