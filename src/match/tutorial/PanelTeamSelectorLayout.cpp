/*
 * Builds the club chooser in two columns: a side with the greeting or the chosen club, and a board
 * of crests. Tiles are created from the loaded roster, so the roster must be ready before Build
 * and keep its order afterwards. Setup later fills or hides those tiles, and the panel stays
 * inactive until then.
 */
#include "core/avatar/PlayerMenuAnimations.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "engine/render/ParticleEffect.h"
#include "match/tutorial/PanelTeamSelector.h"
#include "match/tutorial/TeamItem.h"
#include "progression/chests/Celebration.h"
#include "ui/kit/Kit.h"
#include "ui/kit/PopIn.h"

namespace kolbrix {

void PanelTeamSelector::Build() {
    kit::FadingPanel(*this);
    // It is the first thing to be seen: the home screen must not show through before it.
    typeShow = TypeTransitions::None;
    Node& root = GetNode();
    kit::Backdrop(root, "Backdrops/Home");
    // The columns are laid out on a fixed page. The side spans -930 to -330 and the board -301 to
    // 929, so they keep 29 apart and both stay within the page's 960 on either side.
    Node& page = kit::Group(root, "page", at::Size(1920, 1080));
    BuildShowcase(kit::Group(page, "side", at::Center(-630, 0, 600, 1080)));
    BuildCrests(page);
    SetActive(false);
}

void PanelTeamSelector::BuildShowcase(Node& parent) {
    kit::Rays(parent, "rays", at::Center(0, 20, 1300, 1300), Color::Hex(0xBFE6FF, 0.3F));

    // The greeting and the showcase take up the same space; Setup and Showcase switch one off when
    // they switch the other on.
    welcome_ = kit::Group(parent, "welcome");
    kit::Picture(*welcome_, "coach", at::Center(0, -80, 450, 496), "CoachBadge");
    Node& bubble = kit::Picture(*welcome_, "bubble", at::Center(0, 330, 550, 280), "Bubble").GetNode();
    kit::Picture(bubble, "tail", at::Bottom(0, -6, 64, 52), "BubbleTail");
    greeting_ = kit::Label(bubble, "greeting", at::Fill(34, 22, 34, 34), kit::Body(42));
    kit::PopInWhenShown(bubble, 0.3F);

    showcase_ = kit::Group(parent, "showcase");
    kit::Group(*showcase_, "podium", at::Center(0, -226, 0, 0))
        .Add<SpriteRenderer>(Sprite::Load("Podium"))
        .unitsPerUnit = 1.45F;
    Node& stand = kit::Group(*showcase_, "stand", at::Center(0, -236, 0, 0));
    footballer_ = AddAvatar<PlayerMenuAnimations>(stand, "footballer", 470);
    kit::PopInWhenShown(stand);
    Node& plate = kit::Picture(*showcase_, "plate", at::Center(30, 440, 500, 110), "Panel").GetNode();
    clubName_ = kit::Label(plate, "clubName", at::Fill(86, 10, 26, 22), kit::Heading(46).Upper());
    crest_ = kit::Picture(plate, "crest", at::Left(4, 2, 160, 160));
    kit::PopInWhenShown(plate);
    // The confetti and the button hang from the column itself, not from the showcase, so they are
    // unaffected when it is switched off and on.
    cheer_ = celebration::Confetti(parent, "cheer");

    selectButton =
        kit::Button(parent, "selectButton", at::Center(0, -430, 500, 140), ButtonLook::Ok, "TeamSelector_Confirm");
    selectButton->OnClick(this, &PanelTeamSelector::SelectTeam);
}

void PanelTeamSelector::BuildCrests(Node& parent) {
    constexpr int kColumns = 5;
    constexpr float kStagger = 0.02F;
    Node& board = kit::Picture(parent, "board", at::Center(314, -24, 1230, 950), "Panel").GetNode();
    Node& title = kit::Picture(board, "titlePlate", at::Top(0, -6, 860, 112), "TitlePlate").GetNode();
    kit::Caption(title, "title", at::Fill(36, 8, 36, 24), kit::Heading(52).Upper(), "TeamSelector_Title");

    // Five tiles of 230 with gaps of 4 take 1166 of the 1182 left inside the board. Four rows of
    // 204 with gaps of 6 take 834 of 850, so there is room for twenty visible clubs.
    Node& grid = kit::Grid(board, "crests", at::Fill(24, 72, 24, 28), {4, 6}, kColumns).GetNode();
    // Lower divisions get a tile too, which keeps tile and club indexes equal.
    for (std::size_t i = 0; i < GameInfo().kolbrixData->teams.size(); ++i) {
        TeamItem& item = *teams.emplace_back(grid.Instantiate<TeamItem>("teams", 156.0F));
        item.GetNode().size = {230, 204};
        item.icon->GetNode().position.y = 20;
        // Setup finds this label by its name, so the two must change together.
        kit::Label(*item.teamButton->content, "clubName", at::BottomBand(22, 38, 2), kit::Heading(28));
        // The delay follows the roster index, hidden clubs included: tile 10 enters after 0.2.
        kit::PopInWhenShown(item.GetNode(), kStagger * static_cast<float>(i));
    }
}

}  // namespace kolbrix
