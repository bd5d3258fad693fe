/*
 * Moves the game's clock far ahead and back, and checks that whatever renews itself with time
 * neither freezes nor pays twice. A table describes each renewal through small functions, and the
 * tests run the same steps over all of its rows: use everything up, set the clock, ask what is
 * due. The rows work on the live profile, so a launch has to come first and the order of the steps
 * matters. Asking whether something is due may itself renew it, as the accessories and the tickets
 * do.
 */
#include <functional>
#include <map>
#include <vector>

#include "core/Lists.h"
#include "core/data/EconomySettings.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GiftsData.h"
#include "core/data/OfferData.h"
#include "core/util/DueDates.h"
#include "core/util/VossbergUtils.h"
#include "shop/offers/OfferManager.h"
#include "support/HomeTest.h"

namespace kolbrix {
namespace {

using Structs::OfferTypes;

constexpr double kDaySeconds = 24 * 3600;

/// Something that comes back by itself: how long it waits, what using it up leaves, its date armed from the clock of
/// the moment, and whether it is due, as the screen that shows it finds.
struct Renewal {
    const char* name;
    // A function and not a stored value, so the period is worked out when a test asks for it, from
    // the game data of that moment.
    std::function<RenewalPeriod()> period;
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

// Counts from the moment of arming, unlike a daily period, which ends at midnight whenever it was
// armed.
RenewalPeriod Hours(double hours) {
    constexpr double kHourSeconds = 3600;
    return RenewalPeriod::Lasting(hours * kHourSeconds);
}

const std::vector<Renewal>& Renewals() {
    const auto daily = [] { return RenewalPeriod::Daily(); };
    // Built once and never changed, so pointers to its rows stay valid for as long as the tests
    // keep them.
    static const std::vector<Renewal> kRenewals{
        {"daily gifts", daily,
         [] {
             // Draws first and marks as spent afterwards. An index of 0 is what counts as renewed,
             // so the mark has to be the last thing written.
             Gifts().GenerateGifts();
             Gifts().dailyVideoIndex = Count(GameInfo().giftsData->giftPhases);
         },
         [] { return Gifts().dailyVideoIndex == 0; }},
        {"daily quests", daily,
         [] {
             Quests().GenerateQuests();
             Quests().quests[0].claimed = true;
         },
         [] { return !Quests().quests[0].claimed; }},
        {"accessories of the day", daily,
         [] {
             Wardrobe().GenerateAccesories();
             Wardrobe().isFreeAccesoryAvailable = false;
         },
         [] {
             // The flag changes only once a refresh is asked for, so it's requested here before
             // the flag is read.
             Wardrobe().RefreshIfDue();
             return Wardrobe().isFreeAccesoryAvailable;
         }},
        {"tickets", daily,
         [] {
             Event().ReloadTickets();
             Event().tickets = 0;
         },
         [] {
             Event().ReloadTicketsIfDue();
             return Event().tickets == MaxTickets();
         }},
        {"goals chests", daily,
         [] {
             Track().isGoalsChestActive = false;
             Track().nextGoalsRefresh = DateTime::Now().NextMidnight();
         },
         [] { return Track().isGoalsChestActive; }},
        {"free chest", [] { return Hours(PlayerManager::kFreeChestHours); },
         [] {
             Profile().freeChestAmount = 0;
             Profile().ActivateFreeChestTimer();
         },
         [] { return Profile().nextFreeChestReload <= DateTime::Now(); }},
        {"players chest's video", daily, [] { Profile().nextPlayersChest = DateTime::Now().NextMidnight(); },
         [] { return Profile().nextPlayersChest < DateTime::Now(); }},
        {"club chest", [] { return Hours(PlayerManager::kTeamChestHours); },
         [] { Profile().GenerateShopTeamChest(/*firstTime=*/false); },
         [] { return Profile().nextTeamChestReload <= DateTime::Now(); }},
        {"legendary offer", daily, [] { OfferManager::OfferBought(OfferTypes::LegendaryPack); },
         [] { return OfferManager::IsOnSale(OfferTypes::LegendaryPack); }},
        {"star's offer", [] { return RenewalPeriod::Lasting(GameInfo().offerData->offerCharacters.front().seconds); },
         [] { Profile().GenerateCharacterOffer(/*firstTime=*/false); },
         [] { return !OfferManager::IsOnSale(OfferTypes::CharacterPack); }},
    };
    return kRenewals;
}

class ClockJourney : public HomeTest {
protected:
    // Expects the command's reply to report success, then gives the game a second to notice the
    // new time before anything is read.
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

    // Closes the panel again, so that the caller carries on from the home screen.
    std::string GiftsWait() {
        Tap("rewardsButton");
        Wait(1);
        const std::string wait = TextOf("panelGifts/timeLeftText");
        Tap("PanelRewards/closeButton");
        Wait(1);
        return wait;
    }
};

TEST_F(ClockJourney, AClockSetFarAheadAndBackArmsEachRenewalFromNowAndThenGrantsNothingTwice) {
    LaunchHome();
    // A year ahead, and far enough to pass the year 2100.
    for (const double daysAhead : {365.0, 27'000.0}) {
        SCOPED_TRACE(daysAhead);
        const DateTime today = DateTime::Now();
        const DateTime ahead = today.AddDays(daysAhead);
        SetClock(ahead);
        // Arms the dates from the clock far ahead, which leaves them out of reach once the clock
        // returns to today.
        UseAllUp();
        const int runProgress = 2;
        Event().eventProgress = runProgress;

        // Back today, each waits one period from now: nothing is frozen, and nothing is handed out at once.
        SetClock(today);
        // Groups the renewals by date and sorts them, so each date is visited once and the clock
        // only moves forward in the loop below. The daily ones share the coming midnight.
        std::map<DateTime, std::vector<const Renewal*>> byDueDate;
        for (const Renewal& renewal : Renewals()) {
            EXPECT_FALSE(renewal.isDue()) << renewal.name;
            byDueDate[renewal.period().ArmedNow()].push_back(&renewal);
        }
        EXPECT_EQ(GiftsWait(), WaitUntilMidnight());
        const double runLeft = Event().endEventDate - DateTime::Now();
        EXPECT_GT(runLeft, 0);
        // The event's run has to end within a week of today, and not in the week the clock had
        // jumped to.
        EXPECT_LE(runLeft, 7 * kDaySeconds);
        // A minute on either side absorbs the waits after each clock change and the time between
        // arming a date and working it out here. For midnight the checks fall at 23:59, when
        // nothing in the group may be due, and at 00:01, when all of it must be.
        constexpr double kMargin = 60;
        for (const auto& [dueDate, renewals] : byDueDate) {
            SetClock(dueDate.AddSeconds(-kMargin));
            for (const Renewal* renewal : renewals) EXPECT_FALSE(renewal->isDue()) << renewal->name;
            SetClock(dueDate.AddSeconds(kMargin));
            for (const Renewal* renewal : renewals) EXPECT_TRUE(renewal->isDue()) << renewal->name;
        }

        // Used up again, then the clock goes back by less than any renewal's period, and then by a day.
        const DateTime later = DateTime::Now();
        UseAllUp();
        SetClock(later.AddSeconds(-3600));
        for (const Renewal& renewal : Renewals()) EXPECT_FALSE(renewal.isDue()) << renewal.name;
        SetClock(later.AddDays(-1));
        for (const Renewal& renewal : Renewals()) {
            // After a whole day back, only the renewals tied to midnight are held to this; the
            // timed ones may answer either way.
            EXPECT_FALSE(renewal.period().fromMidnight && renewal.isDue()) << renewal.name;
        }
        EXPECT_EQ(Gifts().dailyVideoIndex, Count(GameInfo().giftsData->giftPhases));

        // The run of the week ahead is kept for when that week comes.
        SetClock(ahead);
        EXPECT_EQ(Event().eventProgress, runProgress);
        // The next pass takes its own "today" from the clock, so it has to be put back first.
        SetClock(today);
    }
}

TEST_F(ClockJourney, EachRoundTripOfTheClockPaysEachRenewalOnce) {
    LaunchHome();
    UseAllUp();
    const DateTime today = DateTime::Now();
    std::map<std::string, int> paid;
    // Counts a payment for whatever is due and uses it up at once, which arms its next date from
    // the clock as it stands.
    const auto takeWhatIsDue = [&paid] {
        for (const Renewal& renewal : Renewals()) {
            if (!renewal.isDue()) continue;
            ++paid[renewal.name];
            renewal.useUp();
        }
        Profile().Save();
    };
    // Further ahead than any period, so that each date that the trip ahead arms lies beyond reach back home.
    constexpr int kRoundTrips = 3;
    constexpr int kDaysAhead = 3;
    for (int trip = 0; trip < kRoundTrips; ++trip) {
        SetClock(today.AddDays(kDaysAhead));
        takeWhatIsDue();
        SetClock(today);
        // Back home nothing should be due. The return only has to bring the dates near again, so
        // that the next trip ahead passes them.
        takeWhatIsDue();
    }
    // One payment for each of the three trips. A grant on the way back as well would bring the
    // count up to 6, and a frozen date would leave it at 1.
    for (const Renewal& renewal : Renewals()) EXPECT_EQ(paid[renewal.name], kRoundTrips) << renewal.name;
}

}  // namespace
}  // namespace kolbrix
