#include "app/standins/AdCard.h"
#include "app/standins/SignOnSheet.h"
#include "app/standins/StandInViews.h"
#include "app/standins/StoreSheet.h"
#include "ui/kit/Kit.h"

namespace kolbrix {
namespace {

/// Screens keep clear of it through their safe area, and it takes no taps.
Node& BuildBanner(Node& parent) {
    Node& strip = kit::Group(parent, "Banner", at::Bottom(0, 14, 700, 28));
    kit::Picture(strip, "plate", at::Fill(), "Rounded", palette::kWell.WithAlpha(0.8F)).sliceScale = 0.4F;
    kit::Picture(strip, "tag", at::Left(46, 0, 76, 20), "Rounded", palette::kGold).sliceScale = 0.25F;
    kit::Caption(strip, "tagLabel", at::Left(46, 0, 68, 22), kit::Strong(16).In(palette::kInk).Upper(), "StandIn_Ad");
    kit::Caption(strip, "slogan", at::Fill(96, 0, 44, 0), kit::Strong(20).In(palette::kMist), "StandIn_BannerSlogan");
    kit::Picture(strip, "ball", at::Right(-22, 0, 26, 26), "IconBall");
    return strip;
}

template <class View>
Node& BuildHidden(Node& parent, std::string name) {
    Node& node = kit::Group(parent, std::move(name));
    // Switched off before the component is added, so that its OnEnable waits until Build has
    // filled its handles. StoreSheet, for one, reads its product label as soon as it is enabled.
    node.SetActive(false);
    node.Add<View>().Build();
    return node;
}

}  // namespace

void StandInViews::Build() {
    banner = BuildBanner(GetNode());
    // BuildBanner returns a live strip, unlike BuildHidden, so it is hidden here until the first
    // Refresh decides.
    banner->SetActive(false);
    storeSheet = BuildHidden<StoreSheet>(GetNode(), "StoreSheet");
    signOnSheet = BuildHidden<SignOnSheet>(GetNode(), "SignOnSheet");
    adCard = BuildHidden<AdCard>(GetNode(), "AdCard");
}

}  // namespace kolbrix
