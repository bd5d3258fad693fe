/*
 * Assembles the result screen once and keeps handles to the parts that change from match to match.
 * Build lays shade, rays and confetti first, then has four helpers add the scores, rewards, career
 * road and buttons. The texts, pictures and the multiplier stay unfilled here, and the panel ends
 * up inactive, so Setup has to supply them. Clicks go straight to the panel's own methods.
 */
#include "match/screens/ClubPlate.h"
#include "match/screens/PanelGameover.h"
#include "progression/career/CareerRoad.h"
#include "progression/chests/Celebration.h"
#include "ui/kit/Kit.h"
#include "ui/kit/PopIn.h"

namespace kolbrix {
namespace {

/// Between the entrances of the prizes.
constexpr float kStagger = 0.15F;

// Owns nothing: both references point at components in the tree under the row, and BuildRewards
// stores them in handles.
struct Prize {
    Image& back;
    Text& amount;
};

// The name is a prefix for the nodes: "cups" gives "cupsBack" for the tile and "cupsText" for the
// amount.
Prize BuildPrize(Node& row, const std::string& name, std::string_view icon) {
    Image& back = kit::Picture(row, name + "Back", at::Size(290, 270), "Panel");
    Node& tile = back.GetNode();
    kit::Picture(tile, "glow", at::Top(0, -98, 300, 300), "FxGlow", palette::kGold.WithAlpha(0.55F));
    kit::Pulse(kit::Picture(tile, "icon", at::Top(0, -98, 160, 160), icon).GetNode(), 1.06F);
    return {back, kit::Label(tile, name + "Text", at::BottomBand(62, 80, 24), kit::Heading(66))};
}

// Turns the shared confetti into steady rain: no opening burst, an endless loop, and a source 2520
// wide but flat, so that the paper falls from a line along the top.
ParticleEffect& ConfettiRain(Node& parent, std::string name) {
    ParticleEffect& effect = celebration::Confetti(parent, std::move(name));
    at::Top(0, 30, 0, 0).ApplyTo(effect.GetNode());
    // Activating the node is enough to start the rain. Build switches it off right after creating
    // it, so nothing falls until the effect is shown.
    effect.playOnEnable = true;
    ParticleSettings& paper = effect.Settings();
    paper.rate = 40;
    paper.burst = 0;
    paper.loop = true;
    paper.lifetime = {3, 5};
    paper.area = {2520, 0};
    paper.speed = {100, 1400};
    paper.direction = -90;
    return effect;
}

}  // namespace

void PanelGameover::Build() {
    kit::FadingPanel(*this);
    Node& root = GetNode();
    // Light enough to see the footballers take the result.
    kit::Shade(root).color.a = 0.5F;
    rays_ = kit::Rays(root, "rays", at::Center(0, 120, 1900, 1900), palette::kGold.WithAlpha(0.4F));
    vfxVictory = ConfettiRain(root, "vfxVictory");
    vfxVictory->SetActive(false);

    // The scale applies to the label inside as well: the 600 by 120 ribbon covers 930 by 186, and
    // the heading of 62 shows at about 96. Its middle sits at 300 - 12 = 288.
    ribbon_ = kit::Picture(root, "ribbon", at::Center(0, kTitleHeight - 12, 600, 120));
    ribbon_->GetNode().scale = Vec2(1.55F);
    result = kit::Label(ribbon_->GetNode(), "result", at::Top(0, -48, 430, 76), kit::Heading(62));
    BuildScores(root);
    BuildRewards(root);
    BuildCareer(root);
    BuildButtons(root);
    SetActive(false);
}

// The enlargement sits on the inner board, apart from panelScores, which carries the entrance.
// Both plates and the score plate hang from the board and so grow together by 1.25.
void PanelGameover::BuildScores(Node& parent) {
    panelScores = kit::Group(parent, "panelScores", at::Center(0, 96, 1300, 200));
    Node& board = kit::Group(*panelScores, "scoreBoard");
    board.scale = Vec2(1.25F);
    kit::PopInWhenShown(*panelScores);
    home_ = board.Instantiate<ClubPlate>("home", ClubPlate::Side::User);
    away_ = board.Instantiate<ClubPlate>("away", ClubPlate::Side::Rival);
    const ScoreParts score = BuildScorePlate(board);
    score1 = score.score1;
    score2 = score.score2;
}

// Tiles stand in the order they are created: stadium, cups, gold, video button. Their widths add
// up to 350 + 290 + 290 + 320 = 1250, which with three gaps of 28 makes 1334 of the row's 1500.
void PanelGameover::BuildRewards(Node& parent) {
    panelRewards = kit::Row(parent, "panelRewards", at::Center(0, -146, 1500, 270), 28).GetNode();
    stadiumBack = kit::Picture(*panelRewards, "stadiumBack", at::Size(350, 270), "GoalChestCompleted");
    stadiumPicture_ = kit::Picture(stadiumBack->GetNode(), "picture", at::Top(0, -104, 302, 170));
    kit::Caption(stadiumBack->GetNode(), "caption", at::BottomBand(54, 56, 22), kit::Heading(36).Upper(),
                 "Gameover_NewStadium");

    const Prize cups = BuildPrize(*panelRewards, "cups", "IconCup");
    const Prize gold = BuildPrize(*panelRewards, "gold", "IconCoin");
    cupsBack = cups.back;
    cupsText = cups.amount;
    goldBack = gold.back;
    goldText = gold.amount;
    // The entrances do not follow the order in the row: cups come after 0.15, gold after 0.3 and
    // the stadium, though it stands first, after 0.45.
    kit::PopInWhenShown(cupsBack->GetNode(), kStagger);
    kit::PopInWhenShown(goldBack->GetNode(), 2 * kStagger);
    kit::PopInWhenShown(stadiumBack->GetNode(), 3 * kStagger);
    goldBurst_ = celebration::Burst(goldBack->GetNode(), "goldBurst", 320);
    goldBurst_->color = palette::kGold;

    multiplyButton =
        kit::Button(*panelRewards, "multiplyButton", at::Size(320, 220), ButtonLook::Free, {}, "IconVideo");
    multiplyButton->OnClick(this, &PanelGameover::OnMultiplyVideo);
    // Added to the offset the kit has already given. The caption below is a child of the same
    // content and moves up with it.
    multiplyButton->content->position.y += 22;
    // The button's own label becomes the multiplier's text, so its name, style and colour are
    // replaced instead of a second label being added.
    multiplyText = multiplyButton->label;
    multiplyText->GetNode().name = "multiplyText";
    multiplyText->style = kit::Heading(80).style;
    multiplyText->color = palette::kGold;
    kit::Caption(*multiplyButton->content, "caption", at::BottomBand(16, 44, 12), kit::Heading(30).Upper(),
                 "Gameover_Multiply");
    kit::Pulse(multiplyButton->GetNode(), 1.05F);
}

// The road's panel reaches from -316 to 204 in height and so covers the places of both the scores
// and the rewards. Hide those two while it is shown.
void PanelGameover::BuildCareer(Node& parent) {
    panelCareer = kit::Picture(parent, "panelCareer", at::Center(0, -56, 1760, 520), "Panel").GetNode();
    road = panelCareer->Instantiate<CareerRoad>("road", at::Fill(16, 16, 16, 26));
    kit::PopInWhenShown(*panelCareer);
}

// Three buttons of 440 with two gaps of 32 take 1384 of the row's 1500; all four would need 1856.
// Career and next both lead to ShowCareerProgression.
void PanelGameover::BuildButtons(Node& parent) {
    Node& row = kit::Row(parent, "buttons", at::Center(0, -392, 1500, 132), 32).GetNode();
    const Box size = at::Size(440, 132);
    careerButton = kit::Button(row, "careerButton", size, ButtonLook::Neutral, "Gameover_Career", "IconCareer");
    homeButton = kit::Button(row, "homeButton", size, ButtonLook::Play, "Gameover_Home", "IconHome");
    retryButton = kit::Button(row, "retryButton", size, ButtonLook::Ok, "Gameover_PlayAgain", "IconReplay");
    nextButton = kit::Button(row, "nextButton", size, ButtonLook::Neutral, "Gameover_Next", "IconArrowRight");
    careerButton->OnClick(this, &PanelGameover::ShowCareerProgression);
    homeButton->OnClick(this, &PanelGameover::GoHome);
    retryButton->OnClick(this, &PanelGameover::PlayAgain);
    nextButton->OnClick(this, &PanelGameover::ShowCareerProgression);
}

}  // namespace kolbrix
