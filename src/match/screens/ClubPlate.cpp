/*
 * Builds and fills the parts of the score board. `Build` must run before `Show`, since it creates
 * the pictures and the label that `Show` fills with a footballer's crest, name and club colours.
 * The colours come from the club's skeleton data, and the score plate between the wings is built
 * separately.
 */
#include "match/screens/ClubPlate.h"

#include "core/Lists.h"
#include "core/ResourcesDirector.h"
#include "core/avatar/ComposeHead.h"
#include "core/avatar/PlayerRender.h"
#include "engine/Engine.h"
#include "engine/animation/RigLibrary.h"
#include "ui/kit/Kit.h"

namespace kolbrix {
namespace {

/// One of the colours of a club's outfield kit.
Color KitColor(const std::string& teamId, std::string_view tint) {
    const SkeletonData* club = Service<RigLibrary>().Find(kSkeletonFolder + ("Teams/" + teamId + "_SkeletonData"));
    const Skin* kit = club ? club->FindSkin("Kit001") : nullptr;
    // A club without data, a missing kit and an unknown tint all end in grey, so the plate always
    // has a colour.
    if (!kit) return palette::kGrey;
    const auto* found =
        FindIf(kit->tints, [&](const auto& entry) { return At(club->rig->tints, entry.tint).name == tint; });
    return found ? found->color : palette::kGrey;
}

}  // namespace

void ClubPlate::Build(Side side) {
    // Mirrors the wing: the user's centre lies at -268 and its crest a further 182 to the left,
    // while the rival's are at 268 and to the right.
    const float outwards = side == Side::User ? -1 : 1;
    const std::string number = side == Side::User ? "1" : "2";
    Node& root = GetNode();
    at::Center(outwards * 268, -1, 356, 96).ApplyTo(root);
    plate_ = kit::Picture(root, "plate", at::Fill(), "NamePlate");
    stripe_ = kit::Solid(root, "stripe", at::BottomBand(21, 14, 6), kWhite);
    playerName = kit::Label(root, "playerName" + number, at::Center(outwards * -8, 11, 238, 56),
                            kit::Heading(34).Upper().Loose());
    team = kit::Picture(root, "team" + number, at::Center(outwards * 182, 3, 132, 132));
}

void ClubPlate::Show(const PlayerRender& footballer) {
    team->sprite = ResourcesDirector::LoadTeam(footballer.teamId);
    playerName->SetText(footballer.nickName);
    plate_->color = KitColor(footballer.teamId, "sleeves");
    stripe_->color = KitColor(footballer.teamId, "sleeveTrim");
}

ScoreParts BuildScorePlate(Node& board) {
    Node& plate = kit::Picture(board, "scorePlate", at::Center(0, 1, 272, 124), "ScorePlate").GetNode();
    kit::Picture(plate, "dash", at::Center(0, 3, 26, 12), "Rounded", palette::kGrey);
    const kit::Type digits = kit::Strong(88).In(palette::kInk);
    // The result holds references, so it must not be used once the board's nodes are destroyed.
    return {kit::Label(plate, "score1", at::Center(-62, 3, 92, 104), digits, "0"),
            kit::Label(plate, "score2", at::Center(62, 3, 92, 104), digits, "0")};
}

}  // namespace kolbrix
