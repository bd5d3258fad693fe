/*
 * Lays out the chest card from top to bottom: name, chest, gold counter and a row of card kinds.
 * It keeps handles to the parts that `Setup` fills in and sets no amounts itself.
 */
#include "progression/chests/ChestPicture.h"
#include "progression/goals/ChestInfo.h"
#include "ui/kit/Kit.h"

namespace kolbrix {

void ChestInfo::Build(const Box& box) {
    Node& root = GetNode();
    box.ApplyTo(root);
    kit::Picture(root, "back", at::Fill(), "Panel");
    kit::Picture(root, "glow", at::Top(0, -210, 380, 380), "FxGlow", palette::kViolet.WithAlpha(0.7F));
    // Has no size of its own, only a centre, and goes in before the chest so that whatever the
    // owner adds is drawn behind it.
    backlight = kit::Group(root, "backlight", at::Top(0, -210, 0, 0));
    const auto& chest = root.Instantiate<ChestPicture>("chest", at::Top(0, -186, 290, 290));
    chestBase = chest.chestBase;
    chestTop = chest.chestTop;
    chestName = kit::Label(root, "chestName", at::TopBand(-48, 48, 28), kit::Heading(36));

    const kit::CounterParts coins = kit::Counter(root, "coinsBack", at::Bottom(8, 196, 300, 56), "IconCoin");
    coinsBack = coins.root;
    goldAmount = coins.label;

    Node& cards = kit::Picture(root, "cards", at::BottomBand(94, 124, 24), "Well").GetNode();
    // The well is 372 wide at the card's own size. `Setup` shows either the common or the power-up
    // icon, so at most four stand in the row: 4 * 86 + 3 * 4 = 356.
    cards.Add<LayoutGroup>(LayoutGroup::Kind::Row, Vec2(4, 0));
    // Names both nodes from `kind`, such as "commonIcon" and "commonAmount", and hands the label
    // back through `amount`.
    const auto addCard = [&cards](const std::string& kind, std::string_view sprite, Handle<Text>& amount) -> Node& {
        Node& icon = kit::Group(cards, kind + "Icon", at::Size(86, 112));
        kit::Picture(icon, "picture", at::Center(0, 4, 82, 98), sprite);
        amount = kit::Label(icon, kind + "Amount", at::BottomBand(16, 42), kit::Heading(36));
        return icon;
    };
    commonIcon = addCard("common", "BackCommon", commonAmount);
    rareIcon = addCard("rare", "BackRare", rareAmount);
    epicIcon = addCard("epic", "BackEpic", epicAmount);
    legendaryIcon = addCard("legendary", "BackLegendary", legendaryAmount);
    powerUpIcon = addCard("powerUp", "PowerupMistery", powerUpAmount);
}

}  // namespace kolbrix
