/*
 * Keeps the card's bar and reward label in step with the house ad's clock.
 */
#include "app/standins/AdCard.h"

#include <cmath>

#include "core/EventsManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"

namespace kolbrix {

void AdCard::OnEnable() {
    Listen(EventsManager::OnUpdate, &AdCard::Refresh);
    Refresh();
}

void AdCard::Refresh() {
    const HouseAd& ad = Platform::Get().standIns.houseAd;
    // Rounded up, so 0.2 seconds still reads as 1 and the reward is called earned only at zero.
    // The bar uses the unrounded time and fills smoothly.
    const int secondsLeft = static_cast<int>(std::ceil(ad.SecondsLeft()));
    progress->fillAmount = 1 - ad.SecondsLeft() / ad.Duration();
    reward->SetActive(ad.Format() == AdFormat::Rewarded);
    rewardLabel->SetText(secondsLeft > 0 ? Tr("StandIn_RewardIn", "#", secondsLeft) : Tr("StandIn_RewardEarned"));
}

void AdCard::Close() {
    Platform::Get().standIns.houseAd.Close();
}

}  // namespace kolbrix
