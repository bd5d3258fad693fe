#include <vector>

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

/// Where `kit::GoldBarShift` says, the counters begin further right, and they narrow by as much between them, keeping
/// their gaps, to end where they did: the title at the left of the screen gets the room and nothing moves on the right.
class GivesWayToTheTitle : public Component {
public:
    void Add(Node& counter) { counters_.push_back({counter, counter.position.x, counter.size.x}); }

    void Place(Placement& /*placement*/) override {
        const float shift = kit::GoldBarShift(*GetNode().Parent());
        if (shift == shift_) return;
        shift_ = shift;
        float widths = 0;
        for (const Usual& counter : counters_) widths += counter.width;
        const float narrowing = (widths - shift) / widths;
        float left = counters_.front().x - counters_.front().width / 2 + shift;
        for (std::size_t i = 0; i < counters_.size(); ++i) {
            const Usual& usual = counters_[i];
            Node& counter = *usual.counter;
            counter.size.x = usual.width * narrowing;
            counter.position.x = left + counter.size.x / 2;
            if (i + 1 == counters_.size()) break;
            const Usual& next = counters_[i + 1];
            const float gap = (next.x - next.width / 2) - (usual.x + usual.width / 2);
            left += counter.size.x + gap;
        }
    }

private:
    /// A counter where the bar was built.
    struct Usual {
        Handle<Node> counter;
        float x;
        float width;
    };
    std::vector<Usual> counters_;
    float shift_ = 0;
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
    auto& room = GetNode().Add<GivesWayToTheTitle>();
    for (const Handle<Node>& icon : {iconCoin, iconGem, iconCup}) room.Add(*icon->Parent());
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
