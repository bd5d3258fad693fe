#include "app/standins/StandInViews.h"

#include "engine/Engine.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"

namespace kolbrix {

void StandInViews::OnEnable() {
    Listen(Engine::Get().lateUpdate, &StandInViews::Refresh);
}

void StandInViews::Refresh() {
    const StandIns& standIns = Platform::Get().standIns;
    banner->SetActive(standIns.mediation.IsBannerShown());
    storeSheet->SetActive(standIns.store.OnSheet() != nullptr);
    signOnSheet->SetActive(standIns.signOnTab.IsOpen());
    adCard->SetActive(standIns.houseAd.IsPlaying());
}

}  // namespace kolbrix
