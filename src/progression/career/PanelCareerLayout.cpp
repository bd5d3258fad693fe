/*
 * Builds the career panel's tree of widgets: a full-screen shell, two stacked backdrop pictures
 * with twinkles, a banner about one stadium and the scrolling road. The handles filled here, such
 * as `vista`, `road` and `winCups`, are empty until `Build` has run, so whatever fills the panel
 * must come after it. The panel ends up inactive and has to be shown explicitly.
 */
#include "progression/career/CareerRoad.h"
#include "progression/career/PanelCareer.h"
#include "progression/chests/Celebration.h"
#include "ui/kit/Kit.h"
#include "ui/kit/PopIn.h"

namespace kolbrix {
namespace {

constexpr float kRoadScale = 1.36F;
constexpr Color kDusk = Color::Hex(0x8478C8);

Text& Prize(Node& parent, std::string name, float x, std::string_view icon) {
    Text& label = kit::Counter(parent, "prize", at::Right(x, -34, 230, 76), icon).label;
    // Both counters are created as "prize"; the name of the label's own node tells them apart.
    label.GetNode().name = std::move(name);
    return label;
}

}  // namespace

void PanelCareer::Build() {
    const kit::ScreenParts screen = kit::FullScreen(*this, "Career_Title");
    closeButton = screen.closeButton;

    // The small pictures, blown up, are a soft background that costs no loading in the middle of a scroll.
    Node& backdrop = *GetNode().Find("backdrop");
    vista = kit::Picture(backdrop, "vista", at::Fill(), {}, kDusk);
    nextVista = kit::Picture(backdrop, "nextVista", at::Fill(), {}, kDusk);
    for (const auto& picture : {vista, nextVista}) picture->fit = Image::Fit::Cover;
    celebration::Twinkles(backdrop, "twinkles", {2400, 1000}, 4);

    BuildBanner(screen.content);
    // As wide as the screen once it is scaled, and clear of the notch only by scrolling.
    constexpr float kHalfWidth = 0.5F / kRoadScale;
    // The anchors shrink by the scale that the next lines apply: 0.5 / 1.36 is about 0.368, so the
    // lane spans 0.132 to 0.868 of the width, and 0.735 times 1.36 gives the whole width again.
    const Box lane{{0.5F - kHalfWidth, 0.5F}, {0.5F + kHalfWidth, 0.5F}, {0, -170}, {0, CareerRoad::kHeight + 20}};
    road = backdrop.Instantiate<CareerRoad>("road", lane);
    road->GetNode().scale = Vec2(kRoadScale);
    SetActive(false);
}

void PanelCareer::BuildBanner(Node& content) {
    Node& banner = kit::Group(content, "banner", at::Center(0, 336, 1500, 250));
    kit::PopInWhenShown(banner);
    stadiumBackground = kit::Picture(banner, "stadiumBackground", at::Fill(20, 20, 20, 28));
    stadiumBackground->fit = Image::Fit::Cover;
    // Has the same insets as the picture before it, so the two must change together.
    kit::Solid(banner, "shade", at::Fill(20, 20, 20, 28), palette::kWell.WithAlpha(0.35F));
    kit::Picture(banner, "frame", at::Fill(), "CareerFrame");

    stadiumName = kit::Label(banner, "stadiumName", at::Left(470, 54, 800, 56),
                             kit::Heading(44).Upper().Left().In(palette::kGold));
    venueName = kit::Label(banner, "venueName", at::Left(470, -22, 800, 100), kit::Heading(80).Left());
    kit::Caption(banner, "perWin", at::Right(-320, 50, 500, 56), kit::Heading(40).Upper(), "Career_PerWin");
    winCups = Prize(banner, "winCups", -450, "IconCup");
    winGold = Prize(banner, "winGold", -180, "IconCoin");
}

}  // namespace kolbrix
