#include "ui/bars/TopButtons.h"
#include "ui/bars/UpdateLabel.h"
#include "ui/kit/Kit.h"

namespace kolbrix {
namespace {

constexpr float kBarWidth = 1100;
constexpr float kCounterHeight = 64;

struct CounterLook {
    const char* name;
    const char* iconName;
    const char* sprite;
    float x;
    float width;
};

/// Answers the counter's icon.
template <class Updater>
Node& AddCounter(Node& bar, const CounterLook& look) {
    const Box box = at::Center(look.x, 0, look.width, kCounterHeight);
    const kit::CounterParts counter = kit::Counter(bar, look.name, box, look.sprite);
    counter.label.GetNode().Add<Updater>();
    counter.icon.GetNode().name = look.iconName;
    return counter.icon.GetNode();
}

}  // namespace

void SlidingBar::BuildBar() {
    rectTransform = GetNode();
    at::Top(0, -56, kBarWidth, kit::kTopBarHeight).ApplyTo(GetNode());
    GetNode().sortingOrder = layer::kTopBars;
}

void TopButtons::Build() {
    BuildBar();
    iconCoin = AddCounter<UpdateGold>(GetNode(), {"gold", "iconCoin", "IconCoin", -330, 310});
    iconGem = AddCounter<UpdateGems>(GetNode(), {"gems", "iconGem", "IconGem", 30, 290});
    iconCup = AddCounter<UpdateCups>(GetNode(), {"cups", "iconCup", "IconCup", 370, 270});
}

void TopButtonsTokens::Build() {
    BuildBar();
    Node& bar = GetNode();
    iconCoin = AddCounter<UpdateGold>(bar, {"tokenBarGold", "iconCoin", "IconCoin", -392, 250});
    iconCommonToken = AddCounter<UpdateCommonTokens>(bar, {"common", "iconCommonToken", "IconTokenCommon", -140, 184});
    iconRareToken = AddCounter<UpdateRareTokens>(bar, {"rare", "iconRareToken", "IconTokenRare", 72, 170});
    iconEpicToken = AddCounter<UpdateEpicTokens>(bar, {"epic", "iconEpicToken", "IconTokenEpic", 272, 160});
    iconLegendaryToken =
        AddCounter<UpdateLegendaryTokens>(bar, {"legendary", "iconLegendaryToken", "IconTokenLegendary", 468, 160});

    // It starts out of view, or it would lie over the other bar while the menu opens.
    Init();
    bar.position.y += kit::kTopBarHeight;
}

}  // namespace kolbrix
