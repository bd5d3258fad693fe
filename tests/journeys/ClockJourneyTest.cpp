#include <functional>

#include "core/Lists.h"
#include "core/data/EconomySettings.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GiftsData.h"
#include "core/util/VossbergUtils.h"
#include "shop/offers/OfferManager.h"
#include "support/HomeTest.h"

namespace kolbrix {
namespace {

using Structs::OfferTypes;

constexpr double kDaySeconds = 24 * 3600;

/// Something that comes back by itself: what using it up leaves, its date armed from the clock of the moment, and
/// whether it is due, as the screen that shows it finds.
struct Renewal {
    const char* name;
    bool daily;
    std::function<void()> useUp;
    std::function<bool()> isDue;
};

GiftsManager& Gifts() {
    return *Profile().giftsManager;
}
QuestManager& Quests() {
    return *Profile().questsManager;
}
AccesoryManager& Wardrobe() {
    return *Profile().accesoryManager;
}
EventManager& Event() {
    return *Profile().eventManager;
}
GoalsChestManager& Track() {
    return *Profile().goalsChestManager;
}

int MaxTickets() {
    return GameInfo().economySettings->economyStat.maxTickets;
}

const std::vector<Renewal>& Renewals() {
    static const std::vector<Renewal> kRenewals{
        {"daily gifts", true,
         [] {
             Gifts().GenerateGifts();
             Gifts().dailyVideoIndex = Count(GameInfo().giftsData->giftPhases);
         },
         [] { return Gifts().dailyVideoIndex == 0; }},
        {"daily quests", true,
         [] {
             Quests().GenerateQuests();
             Quests().quests[0].claimed = true;
         },
         [] { return !Quests().quests[0].claimed; }},
        {"accessories of the day", true,
         [] {
             Wardrobe().GenerateAccesories();
             Wardrobe().isFreeAccesoryAvailable = false;
         },
         [] {
             Wardrobe().RefreshIfDue();
             return Wardrobe().isFreeAccesoryAvailable;
         }},
        {"tickets", true,
         [] {
             Event().ReloadTickets();
             Event().tickets = 0;
         },
         [] {
             Event().ReloadTicketsIfDue();
             return Event().tickets == MaxTickets();
         }},
        {"goals chests", true,
         [] {
             Track().isGoalsChestActive = false;
             Track().nextGoalsRefresh = DateTime::Now().NextMidnight();
         },
         [] { return Track().isGoalsChestActive; }},
        {"free chest", false,
         [] {
             Profile().freeChestAmount = 0;
             Profile().ActivateFreeChestTimer();
         },
         [] { return Profile().nextFreeChestReload <= DateTime::Now(); }},
        {"players chest's video", true, [] { Profile().nextPlayersChest = DateTime::Now().NextMidnight(); },
         [] { return Profile().nextPlayersChest < DateTime::Now(); }},
        {"club chest", false, [] { Profile().GenerateShopTeamChest(/*firstTime=*/false); },
         [] { return Profile().nextTeamChestReload <= DateTime::Now(); }},
        {"legendary offer", true, [] { OfferManager::OfferBought(OfferTypes::LegendaryPack); },
         [] { return OfferManager::IsOnSale(OfferTypes::LegendaryPack); }},
        {"star's offer", false, [] { Profile().GenerateCharacterOffer(/*firstTime=*/false); },
         [] { return !OfferManager::IsOnSale(OfferTypes::CharacterPack); }},
    };
    return kRenewals;
}

class ClockJourney : public HomeTest {
protected:
    void SetClock(DateTime local) {
        EXPECT_THAT(game->Execute("clock " + local.Format(kIsoDateTime)), testing::HasSubstr(R"("ok":true)"));
        Wait(1);
    }

    static void UseAllUp() {
        for (const Renewal& renewal : Renewals()) renewal.useUp();
        Profile().Save();
    }

    static std::string WaitUntilMidnight() {
        const DateTime now = DateTime::Now();
        return VossbergUtils::FormatTime(now.NextMidnight() - now);
    }

    std::string GiftsWait() {
        Tap("rewardsButton");
        Wait(1);
        const std::string wait = TextOf("panelGifts/timeLeftText");
        Tap("PanelRewards/closeButton");
        Wait(1);
        return wait;
    }
};

TEST_F(ClockJourney, AClockSetFarAheadAndBackMakesEachRenewalDueNowAndThenGrantsNothingTwice) {
    LaunchHome();
    // A year ahead, and far enough to pass the year 2100.
    for (const double daysAhead : {365.0, 27'000.0}) {
        SCOPED_TRACE(daysAhead);
        const DateTime today = DateTime::Now();
        const DateTime ahead = today.AddDays(daysAhead);
        SetClock(ahead);
        UseAllUp();
        const int runProgress = 2;
        Event().eventProgress = runProgress;

        SetClock(today);
        for (const Renewal& renewal : Renewals()) EXPECT_TRUE(renewal.isDue()) << renewal.name;
        EXPECT_EQ(GiftsWait(), WaitUntilMidnight());
        const double runLeft = Event().endEventDate - DateTime::Now();
        EXPECT_GT(runLeft, 0);
        EXPECT_LE(runLeft, 7 * kDaySeconds);

        // Used up again today, then the clock goes back by less than any renewal's period, and then by a day.
        UseAllUp();
        SetClock(today.AddSeconds(-3600));
        for (const Renewal& renewal : Renewals()) EXPECT_FALSE(renewal.isDue()) << renewal.name;
        SetClock(today.AddDays(-1));
        for (const Renewal& renewal : Renewals()) EXPECT_FALSE(renewal.daily && renewal.isDue()) << renewal.name;
        EXPECT_EQ(Gifts().dailyVideoIndex, Count(GameInfo().giftsData->giftPhases));

        // The run of the week ahead is kept for when that week comes.
        SetClock(ahead);
        EXPECT_EQ(Event().eventProgress, runProgress);
        SetClock(today);
    }
}

}  // namespace
}  // namespace kolbrix
