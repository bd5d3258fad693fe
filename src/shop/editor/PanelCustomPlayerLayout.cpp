/*
 * Builds the editor's screen: the footballer on a stage at the left, and the picker of wardrobe
 * items at the right. Build calls the two helpers and stores the handles that the rest of the
 * panel works through. Clicks on the buttons and events from the picker go to the panel's own
 * methods, so no choice is handled here.
 */
#include "core/avatar/PlayerMenuAnimations.h"
#include "core/avatar/PlayerRender.h"
#include "engine/render/ParticleEffect.h"
#include "shop/editor/LookPicker.h"
#include "shop/editor/PanelCustomPlayer.h"
#include "shop/editor/PanelEditName.h"
#include "ui/kit/Kit.h"

namespace kolbrix {
namespace {

ParticleSettings Sparkles() {
    return {.sprite = "FxSparkle",
            .burst = 16,
            .duration = 0.1F,
            .lifetime = {0.4F, 0.8F},
            .radius = {120, 200},
            .speed = {200, 520},
            .drag = 3,
            .spin = {-200, 200},
            .size = {40, 84},
            .endScale = 0.3F,
            .colors = {kWhite, palette::kGold, palette::kCyan}};
}

// About 15 motes a run: 26 a second for 0.6 seconds. The last of them may live 1.1 seconds more,
// so the effect outlasts its duration.
ParticleSettings RisingMotes() {
    return {.sprite = "FxStar",
            .additive = true,
            .rate = 26,
            .duration = 0.6F,
            .lifetime = {0.7F, 1.1F},
            .area = {440, 40},
            .speed = {180, 380},
            .spread = 8,
            .size = {20, 40},
            .colors = {palette::kGreen, palette::kGold},
            .fadeIn = 0.2F};
}

}  // namespace

void PanelCustomPlayer::Build() {
    const kit::ScreenParts screen = kit::FullScreen(*this, "Label_CustomPlayer");
    // It is opened from the team screen, whose bar of tokens has no meaning here.
    GetNode().sortingOrder = layer::kPopup;
    screen.title.GetNode().size.x = 1000;
    screen.title.GetNode().position.x = 540;
    kit::KeepShortOfCounters(screen.title.GetNode(), kit::Counters::None);
    closeButton = screen.closeButton;
    kit::Button(screen.safe, "teamButton", at::TopRight(-320, -58, 340, 96), ButtonLook::Neutral, "Label_BackToTeam",
                "IconTeam")
        .OnClick(this, &PanelCustomPlayer::OpenTeamPanel);

    // The stage spans x from -930 to -270 and the picker from -265 to 925, so only 5 units part
    // them. Widening either one means moving the other.
    BuildStage(kit::Group(screen.content, "stage", at::Center(-600, 0, 660, 920)));
    BuildPicker(screen.content);
    panelName = GetNode().Instantiate<PanelEditName>("PanelEditName");
    // Last, when the whole tree and its handles exist; the panel then stays hidden until it is
    // shown.
    SetActive(false);
}

void PanelCustomPlayer::BuildStage(Node& stage) {
    kit::Picture(stage, "glow", at::Center(0, 100, 760, 760), "FxGlow", palette::kCyan.WithAlpha(0.45F));
    kit::Rays(stage, "rays", at::Center(0, 100, 760, 760));
    kit::Picture(stage, "podium", at::Center(0, -175, 520, 190), "Podium");
    playerRender = AddAvatar<PlayerMenuAnimations>(stage, "playerRender", 480);
    playerRender->GetNode().position = {-10, -160};
    // The groups of both effects have no size, as they only mark where the particles start: the
    // sparkles at the height of the body, the motes at the feet, level with the avatar's own
    // position.
    changePlayerVFX = kit::Group(stage, "changePlayerVFX", at::Center(0, 180, 0, 0)).Add<ParticleEffect>(Sparkles());
    savePlayerVFX = kit::Group(stage, "savePlayerVFX", at::Center(0, -160, 0, 0)).Add<ParticleEffect>(RisingMotes());

    Node& plate = kit::Picture(stage, "namePlate", at::Center(0, -280, 600, 108), "TitlePlate").GetNode();
    // The inset of 110 keeps a long name clear of the edit button, which is 104 wide.
    playerName = kit::Label(plate, "playerName", at::Fill(36, 8, 110, 24), kit::Heading(52).Loose());
    editNameButton =
        kit::IconButton(plate, "editNameButton", at::Right(-50, 0, 104, 108), ButtonLook::Neutral, "IconEdit");
    // Build creates panelName only after this stage, so the handle is read at the click and not
    // captured here.
    editNameButton->OnClick(this, [this] { panelName->Show(0); });

    PushButton& select = kit::Button(stage, "selectButton", at::Center(0, -396, 480, 112), ButtonLook::Play);
    select.OnClick(this, &PanelCustomPlayer::SelectPlayer);
    // The panel keeps the button's CanvasGroup and its label, not the button itself. No text key
    // is given above, so the words must be set through selectedText.
    selectButton = select.GetNode().Add<CanvasGroup>();
    selectedText = select.label;
}

void PanelCustomPlayer::BuildPicker(Node& parent) {
    picker = parent.Instantiate<LookPicker>("picker", at::Center(330, 0, 1190, 890), Structs::ItemTypes::Hat);
    // A tab hands over the kind of item to list, and a cell its position in that list.
    picker->onTab.Add(this, &PanelCustomPlayer::LoadItemsList);
    picker->onCell.Add(this, &PanelCustomPlayer::ChangeItem);
    Node& root = picker->GetNode();
    // Both arrows are children of the picker, so they move with it. They sit 440 to either side of
    // its middle and step the header by one kind.
    kit::IconButton(root, "previousButton", at::Top(-440, -156, 110, 80), ButtonLook::Neutral, "IconArrowLeft")
        .OnClick(this, [this] { MoveHeader(-1); });
    kit::IconButton(root, "nextButton", at::Top(440, -156, 110, 80), ButtonLook::Neutral, "IconArrowRight")
        .OnClick(this, [this] { MoveHeader(1); });
}

}  // namespace kolbrix
