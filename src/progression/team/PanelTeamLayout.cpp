#include "core/avatar/PlayerMenuAnimations.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "engine/ui/Text.h"
#include "match/tutorial/TeamItem.h"
#include "progression/cards/HeadRender.h"
#include "progression/chests/Celebration.h"
#include "progression/team/CardStatsView.h"
#include "progression/team/PanelTeam.h"
#include "ui/kit/Controls.h"
#include "ui/kit/PopIn.h"

namespace kolbrix {
namespace {

constexpr float kShowcaseWidth = 860;
/// The content's height under the top bar, less the room an advert strip may take beneath it.
constexpr float kShowcaseHeight = 936;
// The middles of the showcase's two columns: the footballer, and the stats.
constexpr float kLeft = -212;
constexpr float kRight = 208;
/// The cards' least scale, and their most, which a tall page leaves room for.
constexpr float kCardScale = 0.82F;
constexpr float kLargestCardScale = 1;
/// The cards grow while this many whole rows stay in view.
constexpr float kRowsInView = 2;
constexpr Vec2 kCardGap{14, 30};
constexpr float kGridPadding = 22;
// The card grid reaches up to just under the heading over it, and leaves room above its first row for a legendary
// card's crown, which stands out over the top of its card.
constexpr float kGridTop = 72;
constexpr float kGridTopRoom = 30;
constexpr float kGridSide = 8;
constexpr float kGridBottom = 10;

// The heading over the cards: the club's name on the left, the collection's two counters on the right.
constexpr float kHeadingY = -44;
constexpr float kHeadingHeight = 56;
constexpr float kNameLeft = 30;
constexpr float kCountersWidth = 510;
constexpr float kCountersRight = 26;
constexpr float kHeadingGap = 20;
/// How far the counters and the grid go down when the name needs a line of its own.
constexpr float kSecondLine = 64;

/// Lays the album page out for its size. The club's name goes beside the counters where the longest name of the
/// division fits there, and on a line of its own over them where it does not, so that neither covers the other; every
/// club then gets the same layout, and the grid does not jump from one to the next. The cards grow where the page is
/// tall, as on a tablet, so that their words stay big enough to read.
class CollectionPage : public Component {
public:
    Handle<Text> name;
    Handle<Node> counters;
    Handle<Node> grid;
    /// The cards, each in a cell of the grid.
    std::vector<Handle<Node>> cards;
    float longestName = 0;

    void Place(Placement& /*placement*/) override {
        const Vec2 size = GetNode().GetRect().Size();
        if (size == laidOutFor_) return;
        laidOutFor_ = size;
        const float drop = PlaceHeading(size.x);
        at::Fill(kGridSide, kGridTop + drop, kGridSide, kGridBottom).ApplyTo(*grid);
        SizeCards(size - Vec2(2 * kGridSide, kGridTop + drop + kGridBottom));
    }

private:
    /// How far it takes the grid down.
    float PlaceHeading(float width) {
        const float besideCounters = width - kNameLeft - kCountersWidth - kCountersRight - kHeadingGap;
        const bool oneLine = longestName <= besideCounters;
        const float nameWidth = oneLine ? besideCounters : width - 2 * kNameLeft;
        const float drop = oneLine ? 0 : kSecondLine;
        at::TopLeft(kNameLeft + nameWidth / 2, kHeadingY, nameWidth, kHeadingHeight).ApplyTo(name->GetNode());
        at::TopRight(-kCountersRight - kCountersWidth / 2, kHeadingY - drop, kCountersWidth, kHeadingHeight)
            .ApplyTo(*counters);
        return drop;
    }

    void SizeCards(Vec2 gridSize) {
        const Vec2 card = kit::kCardSize;
        const float byHeight = (gridSize.y - kGridTopRoom) / (kRowsInView * (card.y + kCardGap.y));
        const float wanted = std::clamp(byHeight, kCardScale, kLargestCardScale);
        const float width = gridSize.x - 2 * kGridPadding;
        const float columns = std::max(1.0F, std::floor((width + kCardGap.x) / (card.x * wanted + kCardGap.x)));
        const float byWidth = (width - (columns - 1) * kCardGap.x) / columns / card.x;
        const float scale = std::min(wanted, byWidth);
        for (const Handle<Node>& node : cards) {
            node->scale = Vec2(scale);
            node->Parent()->size = card * scale;
        }
    }

    Vec2 laidOutFor_{-1, -1};
};

HeadRender& AddCard(Node& grid, std::string name) {
    const Vec2 size = kit::kCardSize * kCardScale;
    auto& card = kit::Group(grid, "cell", at::Size(size.x, size.y)).Instantiate<HeadRender>(std::move(name));
    card.GetNode().scale = Vec2(kCardScale);
    return card;
}

/// The width of the longest club name of the division, as `label` shows it at full size. Leaves the label empty.
float LongestClubName(Text& label) {
    float longest = 0;
    for (const TeamInfo* club : GameInfo().kolbrixData->FirstDivision()) {
        label.SetText(club->Name);
        longest = std::max(longest, label.PreferredSize().x);
    }
    label.SetText("");
    return longest;
}

std::size_t LargestSquad() {
    std::size_t largest = 0;
    for (const TeamInfo* club : GameInfo().kolbrixData->FirstDivision()) {
        largest = std::max(largest, club->Players.size());
    }
    return largest;
}

}  // namespace

void PanelTeam::Build() {
    const kit::ScreenParts screen = kit::FullScreen(*this, "Home_Team");
    kit::KeepShortOfCounters(screen.title.GetNode(), kit::Counters::TokenBar);
    Node& showcase =
        kit::Group(screen.content, "showcase", at::Left(kShowcaseWidth / 2 + 10, 0, kShowcaseWidth, kShowcaseHeight));
    BuildStage(showcase);
    statsView = showcase.Instantiate<CardStatsView>("statsView");
    at::Center(kRight, 42, 436, 580).ApplyTo(statsView->GetNode());
    kit::PopInWhenShown(statsView->GetNode(), 0.1F);
    BuildNamePlate(showcase);
    BuildActions(showcase);

    Node& album = kit::Group(screen.content, "album", at::Fill(kShowcaseWidth + 16, 8, 14, 26));
    BuildClubs(album);
    BuildCards(album);
    BuildUpgradePopUp();
}

void PanelTeam::BuildStage(Node& showcase) {
    constexpr float kFloor = -226;
    Node& stage = kit::Group(showcase, "stage", at::Center(kLeft, 0, 0, 0));
    glow = kit::Picture(stage, "glow", at::Center(0, 30, 1100, 1100), "FxGlow");
    glow->additive = true;
    kit::Rays(stage, "rays", at::Center(0, 30, 1100, 1100));
    kit::Group(stage, "podium", at::Center(0, kFloor + 8, 0, 0))
        .Add<SpriteRenderer>(Sprite::Load("Podium"))
        .unitsPerUnit = 1.68F;
    kit::Picture(stage, "shadow", at::Center(0, kFloor + 2, 250, 40), "Shadow").fit = Image::Fit::Stretch;
    playerRender = AddAvatar<PlayerMenuAnimations>(stage, "playerRender", 446);
    playerRender->GetNode().position = {-8, kFloor};
    lockIcon = kit::Picture(stage, "lockIcon", at::Center(132, kFloor + 30, 112, 112), "IconLock").GetNode();
    celebration::Twinkles(stage, "twinkles", {380, 520}, 3);

    upgradePlayerVFX = celebration::Confetti(stage, "upgradePlayerVFX");
    upgradePlayerVFX->GetNode().sortingOrder = 1;
}

void PanelTeam::BuildNamePlate(Node& showcase) {
    Node& plate = kit::Picture(showcase, "namePlate", at::Center(0, 402, 770, 126), "Panel").GetNode();
    teamIcon = kit::Picture(plate, "teamIcon", at::Left(30, 4, 132, 132));
    selectedPlayerName = kit::Label(plate, "selectedPlayerName", at::Center(0, 22, 540, 60), kit::Heading(48).Upper());
    teamName = kit::Label(plate, "teamName", at::Center(0, -24, 540, 36), kit::Strong(28).In(palette::kCyan));
    Node& shield = kit::Picture(plate, "levelShield", at::Right(-28, 0, 136, 146), "LevelShieldGold").GetNode();
    selectedPlayerLevel =
        kit::Label(shield, "selectedPlayerLevel", at::Center(0, 2, 112, 80), kit::Heading(30).Upper().Wrapped());
    levelVFX = celebration::Burst(shield, "levelVFX", 150);
    levelVFX->color = palette::kGold;
    kit::PopInWhenShown(plate);
}

void PanelTeam::BuildActions(Node& showcase) {
    constexpr float kRow = -396;
    PushButton& select = kit::Button(showcase, "selectButton", at::Center(kLeft, kRow, 380, 116), ButtonLook::Neutral);
    selectButton = select.OnClick(this, &PanelTeam::SelectPlayer).GetNode().Add<CanvasGroup>();
    selectedText = select.label;
    selectedText->GetNode().name = "selectedText";

    Node& costs = kit::Group(showcase, "backCosts", at::Center(kRight, -290, 436, 64));
    backCosts = costs.Add<CanvasGroup>();
    upgradeGold = kit::Counter(costs, "upgradeGold", at::Left(134, 0, 216, 62), "IconCoin").label;
    const kit::CounterParts tokens = kit::Counter(costs, "upgradeTokens", at::Right(-88, 0, 156, 62), {});
    upgradeTokens = tokens.label;
    upgradeIconToken = tokens.icon;

    // Exactly one of these four shows.
    const Box slot = at::Center(kRight, kRow, 436, 116);
    upgradeButton = kit::Button(showcase, "upgradeButton", slot, ButtonLook::Ok, "Home_Upgrade", "IconUpgrade")
                        .OnClick(this, [this] { UpgradePlayer(/*forceUpgrade=*/false); });
    editPlayerButton = kit::Button(showcase, "editPlayerButton", slot, ButtonLook::Play, "Team_Edit", "IconEdit")
                           .OnClick(this, &PanelTeam::EditCustomPlayer);
    unlockButton = kit::Button(showcase, "unlockButton", slot, ButtonLook::Free, "Team_Unlock", "IconVideo")
                       .OnClick(this, &PanelTeam::OnClickVideoUnlock);
    unlockButton->pairsIconAndLabel = false;
    at::Left(58, 0, 66, 66).ApplyTo(unlockButton->icon->GetNode());
    at::Fill(98, 18, 132, 18).ApplyTo(unlockButton->label->GetNode());
    unlockButtonText = kit::Label(*unlockButton->content, "unlockButtonText", at::Right(-74, 0, 108, 60),
                                  kit::Heading(40).In(palette::kGold));
    maxLevel = kit::Picture(showcase, "maxLevel", slot, "Well").GetNode();
    kit::Picture(*maxLevel, "crown", at::Left(66, 2, 84, 84), "IconCrown");
    kit::Caption(*maxLevel, "label", at::Fill(116, 8, 24, 8), kit::Heading(42).Upper().In(palette::kGold),
                 "Team_MaxLevel");
}

void PanelTeam::BuildClubs(Node& album) {
    Node& strip = kit::Group(album, "clubs", at::TopBand(-68, 136));
    kit::Picture(strip, "well", at::Fill(40, 0, 40, 0), "Well");
    teamsScroll = kit::ScrollRow(strip, "teamsScroll", at::Fill(88, 0, 88, 0), 20);
    const std::size_t clubs = GameInfo().kolbrixData->FirstDivision().size();
    while (teams.size() < clubs) {
        teams.emplace_back(teamsScroll->content->Instantiate<TeamItem>("teams", 102.0F));
    }
    kit::IconButton(strip, "previousTeam", at::Left(42, -4, 84, 124), ButtonLook::Neutral, "IconArrowLeft")
        .OnClick(this, [this] { MoveTeams(-1); });
    kit::IconButton(strip, "nextTeam", at::Right(-42, -4, 84, 124), ButtonLook::Neutral, "IconArrowRight")
        .OnClick(this, [this] { MoveTeams(1); });
}

void PanelTeam::BuildCards(Node& album) {
    Node& page = kit::Picture(album, "page", at::Fill(0, 144, 0, 0), "Well").GetNode();
    auto& layout = page.Add<CollectionPage>();
    teamNameCollection = layout.name = kit::Label(page, "teamNameCollection", {}, kit::Heading(44).Upper().Left());
    layout.longestName = LongestClubName(*teamNameCollection);
    Node& counters = kit::Group(page, "counters");
    Node& pill = kit::Picture(counters, "pill", at::Left(120, 0, 240, 54), "Pill").GetNode();
    const kit::BarParts bar = kit::Bar(pill, "playersAmountCollection", at::Fill(5));
    playersAmountCollection = bar.label;
    collectionFill = bar.fill;
    totalPlayersCollection =
        kit::Counter(counters, "totalPlayersCollection", at::Right(-116, 0, 232, 54), "IconCards").label;
    layout.counters = counters;

    playerScroll = kit::ScrollGrid(page, "playerScroll", {}, kCardGap, 0, kGridPadding);
    layout.grid = playerScroll->GetNode();
    auto& grid = *playerScroll->content->Get<LayoutGroup>();
    grid.alignment = {0.5F, 1};
    grid.padding.y = kGridTopRoom;
    customPlayer = AddCard(*playerScroll->content, "customPlayer");
    layout.cards.emplace_back(customPlayer->GetNode());
    const std::size_t slots = LargestSquad();
    while (players.size() < slots) {
        players.emplace_back(AddCard(*playerScroll->content, "players"));
        layout.cards.emplace_back(players.back()->GetNode());
    }
}

void PanelTeam::BuildUpgradePopUp() {
    panelUpgradePopUp = GetNode().AddChild("panelUpgradePopUp").Add<PanelTransitions>();
    const kit::DialogParts dialog = kit::Popup(*panelUpgradePopUp, {1040, 580}, "Team_FreeUpgrade");
    kit::Rays(dialog.content, "rays", at::Left(150, 0, 380, 380), palette::kOrange.WithAlpha(0.6F));
    kit::Pulse(kit::Picture(dialog.content, "icon", at::Left(150, 0, 220, 220), "IconUpgrade").GetNode());
    kit::Caption(dialog.content, "message", at::Fill(330, 10, 10, 10), kit::Body(40).Left(), "Team_FreeUpgradeText");
    kit::Button(dialog.footer, "videoButton", at::Size(520, kit::kDialogButton.y), ButtonLook::Free, "Gifts_Watch",
                "IconVideo")
        .OnClick(this, &PanelTeam::OnClickVideoUpgrade);
    kit::CloseButton(dialog).OnClick(this, [this] { panelUpgradePopUp->Hide(); });
    panelUpgradePopUp->SetActive(false);
}

}  // namespace kolbrix
