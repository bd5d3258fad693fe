/*
 * Puts together the node tree of the shop and fills the panel's handles, which its other methods
 * then work on. `Build` lays out a column of buttons beside a row of pages and calls `AddPage` for
 * one page after another. `AddPage` makes the button and its page as a pair and answers an empty
 * grid, and `Build` or a helper puts cards into it, with costs and packs from the `ShopData`
 * service. The dialogs come last, on the root and outside the pages. The scroll has to exist
 * before the first `AddPage`, since both the button and the page depend on it.
 */
#include "core/Lists.h"
#include "engine/Engine.h"
#include "shop/accessories/AccesoryPack.h"
#include "shop/packs/ChestPack.h"
#include "shop/packs/CoinPack.h"
#include "shop/packs/GemPack.h"
#include "shop/packs/OfferPack.h"
#include "shop/packs/PowerUpPack.h"
#include "shop/store/PanelShop.h"
#include "shop/store/ShopKit.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Timer.h"

namespace kolbrix {
namespace {

using Structs::ChestType;

// Both the left margin of the pages and the place of the rail come from this, so a change moves
// the two together: the rail's x is 252 / 2 + 4 = 130.
constexpr float kColumnWidth = 252;
constexpr Vec2 kPageButton{212, 140};
/// What a page needs, headline and cards; a narrower page shrinks it.
constexpr Vec2 kStage{1660, 920};
// With this gap a row of each card size fits the 1660 of the stage: five tall cards take 5 * 312 +
// 4 * 14 = 1616, three wide ones 3 * 528 + 2 * 14 = 1612, and two large ones 2 * 800 + 14 = 1614.
// Check these sums before changing a card, the gap or the stage.
constexpr Vec2 kCardGap{14, 14};

/// Shrinks its node by as much as the parent is too narrow for it, as behind a notch.
class FitWidth : public Component {
public:
    // Works on the scale and leaves the size alone, so cards keep their layout and shrink as a
    // whole. A parent 1494 wide gives 1494 / 1660 = 0.9; one of 2000 would give 1.2, which the
    // minimum cuts to 1, so a wide page never enlarges its stage.
    void Place(Placement& /*placement*/) override {
        Node& node = GetNode();
        node.scale = Vec2(std::min(1.0F, node.Parent()->GetRect().Size().x / node.size.x));
    }
};

// The group around the dialog carries the name of the panel's field, while the dialog inside it
// has a name of its own.
template <class Dialog>
Dialog& AddDialog(Node& root, std::string field, std::string name) {
    return kit::Group(root, std::move(field)).Instantiate<Dialog>(std::move(name));
}

}  // namespace

void PanelShop::Build() {
    const kit::ScreenParts screen = kit::FullScreen(*this, "Shop_Title");
    horizontalScroll = kit::Pages(screen.content, "horizontalScroll", at::Fill(kColumnWidth, 0, 0, 0));
    Node& rail = kit::Picture(screen.content, "rail", at::Left(kColumnWidth / 2 + 4, 4, 240, 920), "Well").GetNode();
    Node& buttons = kit::Column(rail, "pageButtons", at::Fill(), 10).GetNode();

    const ShopData& data = Service<ShopData>();
    // The calls to `AddPage` must stay in the order of the `Page` enum, because a page's number is
    // simply its place in this sequence.
    BuildChests(AddPage(buttons, "Chests", "LegendaryChest", 5));
    Node& powerUps = AddPage(buttons, "PowerUps", "PowerUp04", 5);
    // A power-up's id is its index in `powerUpCosts`. The five costs give five cards, one full row
    // of the grid.
    for (int id = 0; id < Count(data.powerUpCosts); ++id) {
        itemPowerUpList.emplace_back(
            powerUps.Instantiate<PowerUpPack>("itemPowerUpList", id, At(data.powerUpCosts, id)));
    }
    BuildAccessories(AddPage(buttons, "Accessories", "Accesory", 3));
    Node& coins = AddPage(buttons, "Coins", "IconCoin", 3);
    for (const ShopData::Coins& pack : data.coinPacks) {
        // The count is read before the new card joins the list, so the first pack gets 0, the
        // second 1, and so on.
        itemCoinList.emplace_back(coins.Instantiate<CoinPack>("itemCoinList", pack, Count(itemCoinList)));
    }
    Node& gems = AddPage(buttons, "Gems", "IconGem", 3);
    for (const ShopData::Gems& pack : data.gemPacks) {
        itemGemList.emplace_back(gems.Instantiate<GemPack>("itemGemList", pack, Count(itemGemList)));
    }
    Node& packs = AddPage(buttons, "Packs", "Gift", 2);
    // The panel keeps no handles to these cards, unlike those of the other pages.
    for (const ShopData::Pack& pack : data.offerPacks) packs.Instantiate<OfferPack>("OfferPack", pack);

    Node& root = GetNode();
    panelConfirmChestPurchase = AddDialog<BuyChestPanel>(root, "panelConfirmChestPurchase", "BuyChestPanel");
    panelConfirmAccesoryPurchase =
        AddDialog<BuyAccesoryPanel>(root, "panelConfirmAccesoryPurchase", "BuyAccesoryPanel");
    panelConfirmPowerUpPurchase = AddDialog<BuyPowerUpPanel>(root, "panelConfirmPowerUpPurchase", "BuyPowerUpPanel");
    panelConfirmCoinPurchase = AddDialog<BuyCurrencyPanel>(root, "panelConfirmCoinPurchase", "BuyCurrencyPanel");
    // The finished shop starts out hidden, until it is opened.
    SetActive(false);
}

Node& PanelShop::AddPage(Node& buttons, const std::string& name, std::string_view icon, int columns) {
    PushButton& button =
        kit::TapArea(buttons, "pageButton" + name, at::Size(kPageButton.x, kPageButton.y), "ButtonPanel");
    // The capture is evaluated here, before the page is added further down, so the count is the
    // index of the page to come: 0 for the first button, 1 for the second. Adding the page first
    // would make each button open its neighbour.
    button.OnClick(this, [this, page = horizontalScroll->PageCount()] { OnClickPage(page); });
    Node& face = *button.content;
    yellowBacks.emplace_back(kit::Picture(face, "yellowBacks", at::Fill(), "ButtonPlay"));
    leftButtonImages.emplace_back(kit::Picture(face, "leftButtonImages", at::Fill(), "ButtonNeutral"));
    kit::Picture(face, "icon", at::Top(0, -46, 88, 88), icon);
    kit::Caption(face, "label", at::BottomBand(41, 36, 12), kit::Heading(27).Upper(), "Shop_Page" + name);
    alertIcons.emplace_back(kit::Badge(face, "alertIcons", at::TopRight(-14, -14, 52, 52)).GetNode().Get<Image>());
    // Both marks start hidden. They went into their lists in the same call as the page, so one
    // index serves the page, its button and its marks.
    yellowBacks.back()->SetActive(false);
    alertIcons.back()->SetActive(false);

    Node& stage = kit::Group(horizontalScroll->AddPage("page" + name), "stage", at::Center(0, 8, kStage.x, kStage.y));
    stage.Add<FitWidth>();
    Node& ribbon = kit::Picture(stage, "ribbon", at::Top(0, -70, 820, 120), "Ribbon").GetNode();
    kit::Caption(ribbon, "headline", at::TopBand(-48, 66, 92), kit::Heading(48).Upper(), "Shop_Headline" + name);
    return kit::Grid(stage, "cards", at::Fill(0, 140, 0, 0), kCardGap, columns).GetNode();
}

void PanelShop::BuildChests(Node& cards) {
    // Five cards for the five columns. Their order here is their order in `itemChestList` as well
    // as on the page.
    const char* name = "itemChestList";
    itemChestList.emplace_back(cards.Instantiate<FreeChestPack>(name));
    itemChestList.emplace_back(cards.Instantiate<ChestPack>(name, ChestType::PowerUp));
    itemChestList.emplace_back(cards.Instantiate<ChestPack>(name, ChestType::Players));
    itemChestList.emplace_back(cards.Instantiate<TeamChestPack>(name));
    itemChestList.emplace_back(cards.Instantiate<ChestPack>(name, ChestType::Legendary));
}

void PanelShop::BuildAccessories(Node& cards) {
    // A card is given its slot in the selection, not an accessory, so the same cards can show
    // another day's selection.
    for (int slot = 0; slot < AccesoryManager::kSelectionSize; ++slot) {
        itemAccesoryList.emplace_back(cards.Instantiate<AccesoryPack>("itemAccesoryList", slot));
    }

    // The grid's parent is the stage from `AddPage`. Timer and locker go there so that the grid
    // does not lay them out as cards, yet they still shrink with the page.
    Node& stage = *cards.Parent();
    const kit::TimerParts timer = kit::Timer(stage, "timerBack", at::TopRight(-190, -84, 290, 60), "timerAccesories");
    kit::Caption(timer.root.GetNode(), "caption", at::Top(0, 28, 380, 44), kit::Heading(33).Upper(), "Shop_NewItemsIn");
    timerBack = timer.root;
    timerImage = timer.ring;
    timerAccesories = timer.label;

    accesoriesLocker = kit::Picture(stage, "accesoriesLocker", at::Center(0, -60, 1000, 620), "Panel");
    Node& locker = accesoriesLocker->GetNode();
    kit::Picture(shopkit::Showcase(locker, at::Center(0, 80, 380, 380), palette::kGold), "icon", at::Fill(40),
                 "GiftOpen");
    kit::Caption(locker, "caption", at::BottomBand(125, 140, 60), kit::Heading(48).Wrapped(), "Shop_AllOwned");
    // The locker covers the place of the cards, so it stays hidden until there is nothing left to
    // sell.
    locker.SetActive(false);
}

}  // namespace kolbrix
