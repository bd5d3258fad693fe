/*
 * Builds the menu of roster tools and a test scene that shows the players on a pitch.
 * `PanelSelectTool::Build` makes a row of tiles and one hidden-or-shown panel for each tool; a
 * tile's click goes through `Open`, which shows one panel at a time. `TestPlayers` is independent
 * of the menu: `Build` sets up the camera and the stadium, and `Start` adds an avatar for each
 * player in the game's data.
 */
#include "tools/PanelSelectTool.h"

#include "core/Lists.h"
#include "core/ResourcesDirector.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/GameInfoManager.h"
#include "engine/render/Camera.h"
#include "tools/CreationTools.h"
#include "tools/PanelEditGenericPlayer.h"
#include "tools/TransferTools.h"
#include "ui/kit/Kit.h"

namespace kolbrix {

void PanelSelectTool::Build() {
    Node& root = GetNode();
    at::Fill().ApplyTo(root);
    kit::Backdrop(root);
    kit::Picture(root, "wordmark", at::Center(0, 340, 720, 176), "Wordmark");
    kit::Caption(root, "title", at::Center(0, 190, 1400, 90), kit::Heading(72).Upper(), "Tools_Title");
    kit::Caption(root, "note", at::Center(0, -330, 1500, 100), kit::Body(36).In(palette::kMist), "Tools_Note");

    // Five tiles of 336 with four gaps of 24 take 1776 of the 1800, so a sixth needs a wider row
    // or smaller tiles.
    Node& menu = kit::Row(root, "menu", at::Center(0, -70, 1800, 320), 24).GetNode();
    // Makes one tile. The member pointer is the method that a click calls on this panel, so a new
    // tool needs a line below, an opening method, a panel and a place in `ResetPanels`.
    const auto offer = [&](std::string name, std::string_view key, std::string_view icon,
                           void (PanelSelectTool::*open)()) {
        PushButton& tile = kit::TileButton(menu, std::move(name), at::Size(336, 300), ButtonLook::Neutral, key, icon);
        // Replaces the tile's own arrangement: the icon leaves 100 free at the bottom, and the
        // label's band goes there.
        at::Fill(40, 30, 40, 100).ApplyTo(tile.icon->GetNode());
        at::BottomBand(52, 84, 16).ApplyTo(tile.label->GetNode());
        tile.label->style = kit::Heading(36).Upper().Wrapped().style;
        tile.OnClick(this, open);
    };
    offer("createPlayer", "Tools_CreatePlayer", "IconAccount", &PanelSelectTool::OpenPanelCreateGenericPlayer);
    offer("editPlayer", "Tools_EditPlayer", "IconEdit", &PanelSelectTool::OpenPanelEditGenericPlayer);
    offer("createStar", "Tools_CreateStar", "IconStar", &PanelSelectTool::OpenPanelCreateStarPlayer);
    offer("transferPlayer", "Tools_TransferPlayer", "IconSwap", &PanelSelectTool::OpenPanelTransferPlayer);
    offer("transferTeam", "Tools_TransferClub", "IconStadium", &PanelSelectTool::OpenPanelTransferTeam);

    panelCreateGenericPlayer = root.Instantiate<PanelCreateGenericPlayer>("PanelCreateGenericPlayer");
    panelEditGenericPlayer = root.Instantiate<PanelEditGenericPlayer>("PanelEditGenericPlayer");
    panelCreateStarPlayer = root.Instantiate<PanelCreateStarPlayer>("PanelCreateStarPlayer");
    panelTransferPlayer = root.Instantiate<PanelTransferPlayer>("PanelTransferPlayer");
    panelTransferTeam = root.Instantiate<PanelTransferTeam>("PanelTransferTeam");
}

void PanelSelectTool::ResetPanels() {
    // The panels are of different classes, so the list turns their handles into handles of the
    // common base. A panel left out of it would stay visible behind the next one opened.
    for (const Handle<Component>& panel : {panelCreateGenericPlayer, panelEditGenericPlayer, panelCreateStarPlayer,
                                           panelTransferPlayer, panelTransferTeam}) {
        panel->SetActive(false);
    }
}

void PanelSelectTool::Open(Component& panel) {
    // Hiding comes first, as it takes in the panel about to be shown; the other way round, nothing
    // would be left on the screen.
    ResetPanels();
    panel.SetActive(true);
}

void TestPlayers::Build() {
    // Wide enough for the largest squad, on the pitch of the first stadium.
    constexpr float kHalfWidth = 7.1F;
    constexpr float kPitchCenterHeight = 1.8F;
    auto& camera = GetNode().Add<Camera>();
    camera.orthographicSize = 4;
    camera.leastHalfWidth = kHalfWidth;
    // Puts the left edge of a view of the least width at -`displacement`, one step before the
    // first player, who stands at x = 0.
    camera.center = {kHalfWidth - displacement, kPitchCenterHeight};
    Node& stadium = GetNode().AddChild("stadium");
    stadium.position.x = camera.center.x;
    const Sprite picture = ResourcesDirector::LoadStadium(1);
    stadium.Add<SpriteRenderer>(picture);
    // A sprite is placed by its pivot, so this makes up for a pivot that is not at half the height
    // and brings the picture's middle to the pitch centre. A pivot 100 units above the middle
    // raises the node by 100 / `kUnitsPerMetre`; one in the middle adds nothing.
    stadium.position.y = kPitchCenterHeight + (picture->pivot.y - picture->size.y / 2) / SpriteRenderer::kUnitsPerMetre;
}

void TestPlayers::Start() {
    for (const TeamInfo& club : GameInfo().kolbrixData->teams) {
        for (int n = 0; n < Count(club.Players); ++n) {
            PlayerRender& render = AddAvatar<PlayerAnimators>(GetNode(), "player", kAvatarHeightOnPitch);
            // The place in the squad sets the position: the third player has n = 2 and stands at 2
            // * `displacement`.
            render.GetNode().position.x = static_cast<float>(n) * displacement;
            render.Setup(At(club.Players, n), 0, 0);
        }
    }
}

}  // namespace kolbrix
