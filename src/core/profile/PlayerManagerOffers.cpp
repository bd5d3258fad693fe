// The profile's side of the shop and the offers: their timers, and what they have on sale.
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "core/data/OfferData.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "core/util/DueDates.h"
#include "engine/base/Random.h"
#include "services/notifications/Reminders.h"

namespace kolbrix {
namespace {

// The week runs from Monday, so on a Saturday or a Sunday this lies in the past.
DateTime FridayOfTheWeek(DateTime day) {
    constexpr int kFridayAfterMonday = 4;
    // Turns a week counted from Sunday as 0 into one counted from Monday: Wednesday, 3, becomes 2,
    // so Friday is 2 days ahead; Sunday becomes 6, which puts Friday 2 days back.
    const int daysAfterMonday = (day.Split().weekday + 6) % 7;
    return day.Date().AddDays(kFridayAfterMonday - daysAfterMonday);
}

DateTime EndOfNewCharacterOffer() {
    // The length comes from the first character entry whichever character is on offer, and
    // RearmTimersBeyondReach measures by the same entry.
    return DateTime::Now().AddSeconds(GameInfo().offerData->offerCharacters.front().seconds);
}

}  // namespace

void PlayerManager::GenerateDateData() {
    const OfferData& offers = *GameInfo().offerData;
    const DateTime now = DateTime::Now();
    endExpressOffer = now.AddSeconds(offers.offerExpress.seconds);
    endWelcomeOffer = now.AddSeconds(offers.offerWelcome.seconds);
    endCharacterOffer = EndOfNewCharacterOffer();
    startWeekendOffer = FridayOfTheWeek(now);
    // Counted from Friday's midnight, not from now, so a profile created on a Sunday has already
    // used up two days of it.
    endWeekendOffer = startWeekendOffer.AddSeconds(offers.offerWeekend.seconds);
}

void PlayerManager::RearmTimersBeyondReach() {
    constexpr double kHourSeconds = 3600;
    const OfferData& offers = *GameInfo().offerData;
    const RenewalPeriod daily = RenewalPeriod::Daily();
    // Pointers, so that each date is rearmed in the profile itself and not in a copy.
    for (DateTime* nextVideo : {&nextPowerUpChest, &nextPlayersChest, &nextLegendaryChest, &nextTeamChest}) {
        RearmIfBeyondReach(*nextVideo, daily);
    }
    RearmIfBeyondReach(nextLegendaryOffer, daily);
    // The periods match those used when the timers are set, turned into seconds: 4 hours make
    // 14400.
    RearmIfBeyondReach(nextFreeChestReload, RenewalPeriod::Lasting(kFreeChestHours * kHourSeconds));
    RearmIfBeyondReach(nextTeamChestReload, RenewalPeriod::Lasting(kTeamChestHours * kHourSeconds));
    // An offer so armed runs its whole length from now, as it would have when the clock was ahead.
    RearmIfBeyondReach(endExpressOffer, RenewalPeriod::Lasting(offers.offerExpress.seconds));
    RearmIfBeyondReach(endWelcomeOffer, RenewalPeriod::Lasting(offers.offerWelcome.seconds));
    RearmIfBeyondReach(endCharacterOffer, RenewalPeriod::Lasting(offers.offerCharacters.front().seconds));
}

void PlayerManager::ActivateFreeChestTimer() {
    freeChestChanged.Cast(false);
    nextFreeChestReload = DateTime::Now().AddHours(kFreeChestHours);
    // The reminder uses the very date just stored, so the notice and the chest fall due together.
    RemindAt(Notifications::kFreeChest, nextFreeChestReload);
    Save();
}

void PlayerManager::RefreshFreeChest() {
    freeChestChanged.Cast(true);
    freeChestAmount = 1;
    nextFreeChestReload = {};
    Save();
}

void PlayerManager::GenerateShopTeamChest(bool firstTime) {
    std::vector<const TeamInfo*> others = GameInfo().kolbrixData->FirstDivision();
    // Dropping the club now on show makes a later draw differ from it. If that leaves nobody, or
    // on the first call, the favourite club is used.
    std::erase_if(others, [this](const TeamInfo* team) { return team->ID == shopTeamChest; });
    shopTeamChest = firstTime || others.empty() ? playerTeam_ : Random::Game().Pick(others)->ID;
    nextTeamChestReload = DateTime::Now().AddHours(kTeamChestHours);
    Save();
}

void PlayerManager::GenerateWelcomeOffer() {
    // The switch from the express to the welcome offer happens once; later calls must not restart
    // the welcome countdown.
    if (expressOfferPassed) return;
    expressOfferPassed = true;
    endExpressOffer = DateTime::Now();
    // Starts from the instant the express offer ended, replacing the end date that
    // GenerateDateData gave.
    endWelcomeOffer = endExpressOffer.AddSeconds(GameInfo().offerData->offerWelcome.seconds);
    Save();
    offersChanged.Cast();
}

void PlayerManager::GenerateCharacterOffer(bool firstTime) {
    if (characterOfferBought) return;
    // The first time, the index and end date already in the profile stand, and the screen is
    // merely told.
    if (!firstTime) {
        ++characterOfferIndex;
        endCharacterOffer = EndOfNewCharacterOffer();
        Save();
    }
    offersChanged.Cast();
}

void PlayerManager::GenerateTeamOffer(bool withSave) {
    const std::vector<int> locked = cardsManager->GetGoodPlayersLocked(playerTeam_);
    // With no good player left to unlock, the previous offer stays and nothing is saved, even when
    // withSave is true.
    if (locked.empty()) return;
    playerTeamOffer = Random::Game().Pick(locked);
    if (withSave) Save();
}

}  // namespace kolbrix
