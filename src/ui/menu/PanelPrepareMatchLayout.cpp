#include "core/avatar/PlayerMenuAnimations.h"
#include "core/avatar/PlayerRender.h"
#include "progression/chests/Celebration.h"
#include "ui/kit/Kit.h"
#include "ui/kit/PopIn.h"
#include "ui/menu/PanelPrepareMatch.h"

namespace kolbrix {
namespace {

/// The footballers and their names are laid out at this scale.
constexpr float kStageScale = 1.25F;
constexpr float kGroundY = -222;
constexpr float kNamesY = -312;
constexpr float kAvatarHeight = 430;
/// Out of sight on the widest screen.
constexpr float kWings = 1400;
/// The rival's name block waits a little short of where it stands, with its crest inside the narrowest screen: the
/// rival is found only as the match is about to begin, and a block that ran in from the edge would be seen whole for
/// no more than a moment.
constexpr float kRivalNamesX = 380;
/// Half the height of the shortest canvas, which every screen from 16:9 to 21:9 has; a 4:3 one is higher.
constexpr float kLeastHalfHeight = 540;
constexpr float kSignSize = 330;
constexpr float kSignMargin = 24;
/// As high as the sign can be for its pulse to stay inside the shortest canvas.
constexpr float kSignY = kLeastHalfHeight - kSignMargin - kSignSize / 2 * PanelPrepareMatch::kVsPulseScale;

struct NameBlock {
    Node& root;
    Text& player;
    Text& club;
    Text& level;
    Image& crest;
};

/// `side` is -1 for the player and 1 for the rival; the crest is at the outer end.
NameBlock AddNameBlock(Node& parent, std::string name, float side) {
    Node& root = kit::Group(parent, std::move(name), at::Center(side * kWings, kNamesY, 520, 150));
    kit::Picture(root, "plate", at::Fill(), "Panel");
    const float x = -side * 26;
    Text& player = kit::Label(root, "player", at::Center(x, 26, 400, 60), kit::Heading(46).Upper());
    player.style.leastShrink = 0.35F;
    Text& club = kit::Label(root, "club", at::Center(x, -26, 400, 38), kit::Strong(30).In(palette::kCyan));
    Image& crest = kit::Picture(root, "crest", at::Center(side * 272, 4, 168, 168));
    Node& pill = kit::Picture(root, "levelPill", at::Bottom(x, -8, 210, 52), "Pill").GetNode();
    pill.Get<Image>()->sliceScale = 52.0F / 64;
    Text& level = kit::Label(pill, "level", at::Fill(16, 0, 16, 0), kit::Strong(28).Upper().In(palette::kGold));
    return {root, player, club, level, crest};
}

template <class Field>
Field& Named(Field& component, std::string name) {
    component.GetNode().name = std::move(name);
    return component;
}

PlayerRender& AddRunner(Node& holder, std::string name) {
    kit::Picture(holder, "shadow", at::Size(300, 52), "Shadow").fit = Image::Fit::Stretch;
    return AddAvatar<PlayerMenuAnimations>(holder, std::move(name), kAvatarHeight);
}

Node& AddVersusSign(Node& parent, std::string name) {
    Node& sign =
        kit::Picture(parent, std::move(name), at::Center(0, kSignY, kSignSize, kSignSize), "VersusSign").GetNode();
    kit::Caption(sign, "label", at::Size(230, 170), kit::Heading(128), "Prepare_Versus");
    return sign;
}

CanvasGroup& AddSearch(Node& parent) {
    Node& search = kit::Group(parent, "searching", at::Center(540, 0, 600, 500));
    kit::Spin(kit::Picture(search, "spinner", at::Center(0, 40, 300, 300), "Spinner").GetNode(), -300);
    kit::Pulse(kit::Label(search, "mark", at::Center(0, 40, 160, 210), kit::Heading(160), "?").GetNode());
    kit::Caption(search, "label", at::Center(0, -170, 600, 70), kit::Heading(46), "Prepare_Searching");
    return search.Add<CanvasGroup>();
}

}  // namespace

void PanelPrepareMatch::Build() {
    Node& root = GetNode();
    kit::FadingPanel(*this, 0.12F);
    typeHide = TypeTransitions::None;
    background = kit::Backdrop(root, "Backdrops/Versus").GetNode();
    celebration::Twinkles(root, "twinkles", {1800, 900}, 5);
    kit::Pulse(AddVersusSign(root, "emblem"), 1.06F, 0.5F);
    vs = AddVersusSign(root, "vs");
    searching = AddSearch(root);
    BuildCurtain();

    Node& stage = kit::Group(root, "stage", at::Center(0, 24, 0, 0));
    stage.scale = {kStageScale, kStageScale};
    playerTransform = kit::Group(stage, "playerTransform", at::Center(60, kGroundY, 0, 0));
    playerRender = AddRunner(*playerTransform, "playerRender");
    playerMenuAnimations = playerRender->GetNode().Get<PlayerMenuAnimations>();
    rivalTransform = kit::Group(stage, "rivalTransform", at::Center(kWings, kGroundY, 0, 0));
    rivalTransform->scale.x = -1;
    rivalRender = AddRunner(*rivalTransform, "rivalRender");
    rivalMenuAnimations = rivalRender->GetNode().Get<PlayerMenuAnimations>();

    const NameBlock own = AddNameBlock(stage, "playerNameTransform", -1);
    playerNameTransform = own.root;
    selectedPlayerName = Named(own.player, "selectedPlayerName");
    teamName = Named(own.club, "teamName");
    selectedPlayerLevel = Named(own.level, "selectedPlayerLevel");
    teamIcon = Named(own.crest, "teamIcon");

    const NameBlock rival = AddNameBlock(stage, "rivalNameTransform", 1);
    rival.root.position.x = kRivalNamesX;
    kit::PopInWhenShown(rival.root);
    rivalNameTransform = rival.root;
    selectedRivalName = Named(rival.player, "selectedRivalName");
    rivalTeamName = Named(rival.club, "rivalTeamName");
    selectedRivalLevel = Named(rival.level, "selectedRivalLevel");
    rivalTeamIcon = Named(rival.crest, "rivalTeamIcon");

    playVFX = celebration::Burst(root, "playVFX", 800);
    SetActive(false);
}

/// What is left of the home screen, and slides away.
void PanelPrepareMatch::BuildCurtain() {
    Node& root = GetNode();
    Image& curtain = kit::Picture(root, "backgroundFront", at::Fill(), "Backdrops/Home");
    curtain.fit = Image::Fit::Cover;
    backgroundFront = curtain.GetNode();
    panelMatch = kit::Picture(root, "panelMatch", at::Right(-294, -392, 506, 220), "ButtonPlay").GetNode();
    kit::Caption(*panelMatch, "label", at::Fill(22, 6, 22, 24), kit::Heading(112).Upper(), "Home_Play");
    closeButton = kit::CloseButton(kit::Safe(root), at::TopRight(-80, -58, 92, 96))
                      .OnClick(this, &PanelPrepareMatch::Cancel)
                      .GetNode();
}

}  // namespace kolbrix
