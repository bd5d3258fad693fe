/*
 * Turns the JSON of a rig or a skeleton into structures in which names have become indexes. A rig
 * is read in the order of its dependencies: bones, limbs, slots, looks and parameters, then
 * palettes, then animations and states, and the start states last. Skeleton data takes its rig
 * first, then resolves tints and skins against it. A lookup finds only what has been added before,
 * so the order of the calls matters. Nested scopes put the file and the entry in front of a
 * fault's message.
 */
#include "engine/animation/RigReader.h"

#include <array>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace kolbrix {
namespace {

using Json = nlohmann::ordered_json;

// One animatable value of a bone. A channel that multiplies is a factor on the set-up value; the
// others are added to it.
struct ChannelKind {
    std::string_view name;
    float BonePose::*value;
    bool multiplies;
};

constexpr std::array<ChannelKind, 5> kChannelKinds{{{"x", &BonePose::x, false},
                                                    {"y", &BonePose::y, false},
                                                    {"turn", &BonePose::turn, false},
                                                    {"sx", &BonePose::scaleX, true},
                                                    {"sy", &BonePose::scaleY, true}}};

void Require(bool holds, std::string_view rule) {
    if (!holds) throw FatalError(std::string(rule));
}

/// Runs `read`, and says where a fault lies before it is passed on.
template <class Read>
auto Within(std::string_view place, Read read) {
    // Each enclosing scope adds its own place in front, so a fault deep inside reads like
    // hero.json: arm: unknown parent "chest".
    try {
        return read();
    } catch (const std::exception& fault) {
        throw FatalError(fmt::format("{}: {}", place, fault.what()));
    }
}

template <class Read>
void WithFile(const std::string& path, const RigSources& sources, Read read) {
    // Loading and parsing happen inside the scope too, so an unreadable file or a syntax error is
    // reported with the file's name.
    Within(path + ".json", [&] { read(Json::parse(sources.read(path))); });
}

/// An optional list or object; an absent one is empty.
const Json& Optional(const Json& json, const char* key) {
    // Static, because a reference to it is returned.
    static const Json kEmpty = Json::object();
    return json.contains(key) ? json[key] : kEmpty;
}

template <class Read>
void ForEachMember(const Json& object, Read read) {
    Require(object.is_object(), "an object is expected");
    // The ordered JSON type keeps members as they stand in the file, so indexes follow the order
    // in which entries are written.
    for (auto member = object.begin(); member != object.end(); ++member) {
        Within(member.key(), [&] { read(member.key(), member.value()); });
    }
}

// Turns a name into its index, and a name that has not been added yet into a fault.
template <class Named>
int Find(const std::vector<Named>& entries, const std::string& name, std::string_view kind) {
    const int index = IndexOfName(entries, name);
    if (index == Rig::kNone) throw FatalError(fmt::format("unknown {} \"{}\"", kind, name));
    return index;
}

// The reference holds only until the next entry is added to the same vector, which may move them
// all.
template <class Named>
Named& Add(std::vector<Named>& entries, const std::string& name) {
    Require(IndexOfName(entries, name) == Rig::kNone, "the name is used twice");
    Named& entry = entries.emplace_back();
    entry.name = name;
    return entry;
}

Color ReadColor(const std::string& text) {
    const std::optional<Color> color = Color::Parse(text);
    if (!color) throw FatalError("a colour is written #RRGGBB");
    return *color;
}

std::vector<Rig::TintColor> ReadTints(const Rig& rig, const Json& json) {
    std::vector<Rig::TintColor> tints;
    ForEachMember(Optional(json, "tints"), [&](const std::string& name, const Json& color) {
        tints.push_back({Find(rig.tints, name, "tint"), ReadColor(color)});
    });
    return tints;
}

Sprite ReadSprite(const Json& name, const RigSources& sources) {
    // A JSON null gives an empty sprite, which clears the slot it is applied to.
    return name.is_null() ? Sprite() : sources.sprite(name);
}

int ReadTrack(const Json& json) {
    const int track = json;
    Require(track >= 0 && track < Rig::kTracks, "there is no such track");
    return track;
}

void ReadBones(Rig& rig, const Json& bones) {
    for (const Json& json : bones) {
        const std::string name = json.at("name");
        Within(name, [&] {
            // The parent is looked up before the bone is added, so it has a lower index and no
            // bone can be its own ancestor. The skeleton relies on this to place bones in a single
            // pass.
            const int parent = json.contains("parent") ? Find(rig.bones, json["parent"], "parent") : Rig::kNone;
            const float scale = json.value("scale", 1.0F);
            Rig::Bone& bone = Add(rig.bones, name);
            bone.parent = parent;
            bone.setup = {json.value("x", 0.0F), json.value("y", 0.0F), json.value("turn", 0.0F), scale, scale};
            bone.lag = json.value("lag", 0.0F);
        });
    }
}

// Makes a bone the upper part of a two-part limb, whose lower part is the joint.
void ReadReach(Rig& rig, int bone, const Json& json) {
    const Rig::Reach reach{.target = Find(rig.bones, json.at("target"), "bone"),
                           .joint = Find(rig.bones, json.at("joint"), "bone"),
                           .length = json.at("length")};
    Require(rig.bones[bone].parent != Rig::kNone, "a limb needs a parent");
    // Bones are placed by ascending index, so a target with a lower index is already in place when
    // the limb bends towards it.
    Require(reach.target < bone, "a limb's target must be listed before it");
    const Rig::Bone& joint = rig.bones[reach.joint];
    // The joint's negative y is the length of the upper part. Both lengths must be above zero,
    // since the angle formula divides by them.
    Require(joint.parent == bone && joint.setup.y < 0 && reach.length > 0, "a limb's joint must hang below it");
    rig.bones[bone].reach = reach;
}

// Slots are drawn in the order in which they are read here.
void ReadSlot(Rig& rig, const Json& json) {
    const std::string name = json.at("name");
    Within(name, [&] {
        Rig::Slot& slot = Add(rig.slots, name);
        slot.bone = Find(rig.bones, json.at("bone"), "bone");
        slot.offset = {json.value("x", 0.0F), json.value("y", 0.0F)};
        if (!json.contains("tint")) return;
        const std::string tint = json["tint"];
        // The first slot to mention a tint creates it, and later slots with the same name share
        // it. The slot reference stays valid, as only the list of tints grows.
        if (IndexOfName(rig.tints, tint) == Rig::kNone) Add(rig.tints, tint);
        slot.tint = IndexOfName(rig.tints, tint);
    });
}

// Finds the curve for one value of one bone, or starts it. Keys arrive time by time, and this
// gathers them into one curve per channel.
Curve& CurveOf(Rig::Animation& animation, int bone, const std::string& channelName) {
    const auto* kind = std::ranges::find(kChannelKinds, channelName, &ChannelKind::name);
    Require(kind != kChannelKinds.end(), "unknown channel");
    for (Rig::Channel& channel : animation.channels) {
        if (channel.bone == bone && channel.value == kind->value) return channel.curve;
    }
    return animation.channels.emplace_back(Rig::Channel{bone, kind->value, kind->multiplies, {}}).curve;
}

// A member other than at, event and show is taken as a bone name. The key {"at": 0.5, "arm":
// {"turn": 30}} adds the value 30 at time 0.5 to the turn curve of arm.
void ReadKey(const Rig& rig, Rig::Animation& animation, float time, const Json& key) {
    ForEachMember(key, [&](const std::string& name, const Json& json) {
        if (name == "event") {
            animation.events.push_back({time, json});
        } else if (name == "show") {
            // In playback these replace the looks of the previous show key in full, so an empty
            // list drops them again.
            std::vector<int> looks;
            for (const Json& look : json) looks.push_back(Find(rig.looks, look, "look"));
            animation.looks.push_back({time, std::move(looks)});
        } else if (name != "at") {
            const int bone = Find(rig.bones, name, "bone");
            ForEachMember(json, [&](const std::string& channel, const Json& value) {
                CurveOf(animation, bone, channel).AddKey(time, value);
            });
        }
    });
}

void ReadAnimation(Rig& rig, const std::string& name, const Json& json) {
    Rig::Animation& animation = Add(rig.animations, name);
    animation.duration = json.at("duration");
    animation.loops = json.value("loop", false);
    Require(animation.duration > 0, "the duration must be above zero");

    // Below zero, so that a first key at 0 counts as later.
    float previous = -1;
    for (const Json& key : json.at("keys")) {
        const float time = key.at("at");
        Within(fmt::format("key at {}", time), [&] {
            // Rising times let playback find the current look by binary search.
            Require(time >= 0 && time > previous, "keys must be in order of time");
            Require(time <= animation.duration, "it is past the end");
            ReadKey(rig, animation, time, key);
        });
        previous = time;
    }
    // Curves are finished only once all keys are in, since the keys of one channel are spread over
    // the whole list.
    for (Rig::Channel& channel : animation.channels) {
        if (animation.loops) {
            channel.curve.Loop(animation.duration);
        } else {
            channel.curve.Settle(animation.duration, BonePose{}.*channel.value);
        }
    }
}

Rig::Transition ReadTransition(const Rig& rig, const Json& json) {
    Rig::Transition transition{.to = Find(rig.states, json.at("to"), "state"), .after = json.value("after", 0.0F)};
    if (json.contains("parameter")) transition.parameter = Find(rig.parameters, json["parameter"], "parameter");
    // A bound that is not given keeps the transition's default.
    transition.above = json.value("above", transition.above);
    transition.below = json.value("below", transition.below);
    return transition;
}

void ReadState(const Rig& rig, Rig::State& state, const Json& json) {
    // A state that names no animation plays the one of its own name.
    state.animation = Find(rig.animations, json.value("animation", state.name), "animation");
    state.track = ReadTrack(json.at("track"));
    state.fade = json.value("fade", 0.0F);
    if (json.contains("pace")) {
        state.paceParameter = Find(rig.parameters, json["pace"].at("parameter"), "parameter");
        state.normalPace = json["pace"].at("normal");
        Require(state.normalPace != 0, "the normal pace must not be zero");
    }
    for (const Json& transition : Optional(json, "transitions")) {
        state.transitions.push_back(ReadTransition(rig, transition));
    }
}

/// Every colour of a palette becomes an animation and a state, named after the tint and the colour: "HairRed".
void ReadPalettes(Rig& rig, const Json& palettes, const Json& tracks) {
    ForEachMember(palettes, [&](const std::string& tint, const Json& colors) {
        ForEachMember(colors, [&](const std::string& color, const Json& value) {
            // The tint must already have come from a slot. The animation holds a colour but no
            // channels, so playing it does not disturb a running fade.
            Add(rig.animations, tint + color).tints = {{Find(rig.tints, tint, "tint"), ReadColor(value)}};
            Rig::State& state = Add(rig.states, tint + color);
            state.animation = IndexOfName(rig.animations, state.name);
            // The colours of one tint get the same track, so that starting one takes the place of
            // another.
            state.track = ReadTrack(tracks.at(tint));
        });
    });
}

void ReadFigure(Rig& rig, const Json& json, const RigSources& sources) {
    ReadBones(rig, json.at("bones"));
    // A second pass, because a joint is listed after the bone it hangs from.
    for (const Json& bone : json["bones"]) {
        const std::string name = bone["name"];
        if (bone.contains("reach")) Within(name, [&] { ReadReach(rig, IndexOfName(rig.bones, name), bone["reach"]); });
    }
    for (const Json& slot : json.at("slots")) ReadSlot(rig, slot);
    ForEachMember(Optional(json, "looks"), [&](const std::string& name, const Json& swaps) {
        Rig::Look& look = Add(rig.looks, name);
        ForEachMember(swaps, [&](const std::string& slot, const Json& sprite) {
            look.swaps.push_back({Find(rig.slots, slot, "slot"), ReadSprite(sprite, sources)});
        });
    });
    ForEachMember(Optional(json, "parameters"),
                  [&](const std::string& name, const Json& initial) { Add(rig.parameters, name).initial = initial; });
}

// Animations can be read whole, as they refer only to bones and looks. States get just their names
// here, and thus the indexes that transitions point at.
void NameMotion(Rig& rig, const Json& json) {
    ForEachMember(Optional(json, "animations"),
                  [&](const std::string& name, const Json& animation) { ReadAnimation(rig, name, animation); });
    ForEachMember(Optional(json, "states"), [&](const std::string& name, const Json&) { Add(rig.states, name); });
}

// Needs the states and animations of all files to be named. No state is added meanwhile, so the
// reference to the state stays valid.
void LinkStates(Rig& rig, const Json& json) {
    ForEachMember(Optional(json, "states"), [&](const std::string& name, const Json& state) {
        ReadState(rig, rig.states[IndexOfName(rig.states, name)], state);
    });
}

/// Reads the rig's own animations and states and those of the files it includes. All are named before any is linked,
/// so that a state may lead to one in another file.
void ReadMotion(Rig& rig, const Json& json, const RigSources& sources) {
    // The parsed files are kept for the second round, which saves reading them again.
    std::vector<std::pair<std::string, Json>> included;
    NameMotion(rig, json);
    // Only the rig's own list is followed; an include inside an included file is not looked at.
    for (const std::string path : Optional(json, "include")) {
        WithFile(path, sources, [&](Json motion) {
            NameMotion(rig, motion);
            included.emplace_back(path + ".json", std::move(motion));
        });
    }
    LinkStates(rig, json);
    // The scope that named the file has ended, so it is opened again for faults found in linking.
    for (const auto& file : included) Within(file.first, [&] { LinkStates(rig, file.second); });
}

void ReadSkins(SkeletonData& data, const Json& skins, const RigSources& sources) {
    ForEachMember(skins, [&](const std::string& name, const Json& json) {
        Skin skin{.name = name};
        // The base must have been read earlier. Its entries are copied in first, so that the
        // skin's own override them.
        if (json.contains("base")) skin.AddSkin(data.skins[Find(data.skins, json["base"], "skin")]);
        skin.AddSkin({.name = {}, .tints = ReadTints(*data.rig, json)});
        ForEachMember(json, [&](const std::string& slot, const Json& entry) {
            if (slot == "base" || slot == "tints") return;
            // A slot takes a sprite name, a null, or an object such as {"replace": "HairFlat"},
            // whose sprite counts only if the slot is filled by then.
            skin.entries.push_back({.slot = Find(data.rig->slots, slot, "slot"),
                                    .sprite = ReadSprite(entry.is_object() ? entry.at("replace") : entry, sources),
                                    .onlyReplaces = entry.is_object()});
        });
        // Added last, so a skin cannot be its own base. The assignment overwrites the name that
        // was just set, which is why the skin carries it itself.
        Add(data.skins, name) = std::move(skin);
    });
}

}  // namespace

Rig ReadRig(const std::string& path, const RigSources& sources) {
    Rig rig;
    WithFile(path, sources, [&](const Json& json) {
        ReadFigure(rig, json, sources);
        // Palettes use the tints found in the slots, and come before the motion so that
        // transitions may lead to palette states.
        if (json.contains("palettes")) {
            const Json& palettes = json["palettes"];
            WithFile(palettes.at("file"), sources,
                     [&](const Json& colors) { ReadPalettes(rig, colors, palettes.at("tracks")); });
        }
        ReadMotion(rig, json, sources);
        for (const Json& state : Optional(json, "start")) rig.startStates.push_back(Find(rig.states, state, "state"));
    });
    return rig;
}

SkeletonData ReadSkeletonData(const std::string& path, const RigSources& sources) {
    SkeletonData data;
    WithFile(path, sources, [&](const Json& json) {
        data.rig = &sources.rig(json.at("rig"));
        data.tints = ReadTints(*data.rig, json);
        // Skin files go first, so that skins written in the skeleton's own file can build on them.
        for (const Json& file : Optional(json, "skinFiles")) {
            WithFile(file, sources, [&](const Json& skins) { ReadSkins(data, skins, sources); });
        }
        ReadSkins(data, Optional(json, "skins"), sources);
    });
    return data;
}

}  // namespace kolbrix
