#include "app/standins/StandInViews.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"

namespace kolbrix {

void StandInViews::OnEnable() {
    Listen(Engine::Get().lateUpdate, &StandInViews::Refresh);
}

void StandInViews::Refresh() {
    const StandIns& standIns = Platform::Get().standIns;
    const bool isBannerShown = standIns.mediation.IsBannerShown();
    banner->SetActive(isBannerShown);
    // Screens lay themselves out above the strip, as they would above a phone's banner.
    Screen::Get().insetBottom = isBannerShown ? BannerHeight() : 0;
    storeSheet->SetActive(standIns.store.OnSheet() != nullptr);
    signOnSheet->SetActive(standIns.signOnTab.IsOpen());
    adCard->SetActive(standIns.houseAd.IsPlaying());
}

float StandInViews::BannerHeight() const {
    const Rect canvas = GetNode().WorldRect();
    const float top = banner->WorldRect().max.y - canvas.min.y;
    // Turns canvas units into pixels: a top edge 42 units up a canvas 1080 high, on a screen of
    // 1440 pixels, gives 56.
    return top / canvas.Size().y * static_cast<float>(Screen::Get().height);
}

}  // namespace kolbrix
