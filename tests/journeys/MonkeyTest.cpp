// A seeded monkey plays the whole game, with the outside world misbehaving. For a longer or another run, set
// KOLBRIX_MONKEY_ACTIONS and KOLBRIX_MONKEY_SEED.
#include <cstdlib>
#include <deque>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"
#include "support/HomeTest.h"

namespace kolbrix {
namespace {

// An unset variable gives the fallback. Text that does not begin with a number makes std::stoi
// throw.
int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

enum class Start { FirstRun, RichVeteran };

class MonkeyTest : public HomeTest, public testing::WithParamInterface<Start> {
protected:
    // The weight is the move's share in a thousand. The method makes the move and returns a line
    // for the failure report.
    struct Move {
        int weight;
        std::string (MonkeyTest::*make)();
    };

    void MakeAMove() {
        static constexpr Move kMoves[] = {{604, &MonkeyTest::TapAControl},   {60, &MonkeyTest::TapAnywhere},
                                          {50, &MonkeyTest::Drag},           {40, &MonkeyTest::UseAKey},
                                          {10, &MonkeyTest::Type},           {200, &MonkeyTest::Pause},
                                          {10, &MonkeyTest::JumpTheClock},   {8, &MonkeyTest::LeaveAndReturn},
                                          {2, &MonkeyTest::KillAndRelaunch}, {16, &MonkeyTest::ChangeAService}};
        // The weights add up to 1000, so for a lot below 1000 the walk ends inside the table. A
        // lot of 610 less 604 leaves 6, and less 60 is negative, which picks TapAnywhere. Whoever
        // changes one weight must balance it in another, or the walk could run past the last move.
        int lot = chance.Range(0, 1000);
        const Move* move = kMoves;
        while ((lot -= move->weight) >= 0) ++move;
        latest.push_back((this->*move->make)());
        if (latest.size() > 25) latest.pop_front();
    }

    std::vector<Driver::UiNode> Controls() {
        std::vector<Driver::UiNode> nodes = game->Ui();
        std::erase_if(nodes, [](const Driver::UiNode& node) { return !node.tappable; });
        return nodes;
    }

    /// Of two drawn at random it takes the less worn, so that it does not spend its life on the largest list.
    std::string TapAControl() {
        std::vector<Driver::UiNode> controls = Controls();
        // Up to 120 waits of half a second, one minute in all, so that loading and animations do
        // not count as a dead end.
        for (int waited = 0; controls.empty() && waited < 120; ++waited) {
            Wait(0.5);
            controls = Controls();
        }
        if (controls.empty()) {
            ADD_FAILURE() << "nothing could be tapped for a minute";
            return "dead end";
        }
        const Driver::UiNode& one = chance.Pick(controls);
        const Driver::UiNode& other = chance.Pick(controls);
        // Looking up both paths creates an entry with 0 for the control that loses, which is why
        // the summary at the end counts only entries above 0. On a tie the first one drawn is
        // taken.
        const Driver::UiNode& chosen = tapsOn[one.path] <= tapsOn[other.path] ? one : other;
        ++tapsOn[chosen.path];
        const int taps = chance.Value() < 0.1F ? 2 : 1;
        for (int i = 0; i < taps; ++i) game->Tap(chosen.rect.Center());
        return fmt::format("tap {} x{}", chosen.path, taps);
    }

    Vec2 AnyPoint() {
        // Drawn in its own statement because C++ leaves the order of function arguments open, and
        // the same seed should give the same point with each compiler. Drag() draws its starting
        // point first for the same reason.
        const float x = chance.Value();
        return Screen::Get().Size() * Vec2(x, chance.Value());
    }

    std::string TapAnywhere() {
        game->Tap(AnyPoint());
        return "tap anywhere";
    }

    std::string Drag() {
        const Vec2 from = AnyPoint();
        game->Drag(from, AnyPoint(), 0.15);
        return "drag";
    }

    std::string UseAKey() {
        static constexpr std::array kKeys{"Left", "Right", "Up",     "J",      "K",        "1",
                                          "2",    "3",     "Escape", "Return", "Backspace"};
        const std::string key = chance.Pick(kKeys);
        // Turns the key's state over: a key that is up goes down and stays held through the
        // following moves until it is drawn again.
        game->Key(key, !Input::Get().IsKeyDown(key));
        return "key " + key;
    }

    std::string Type() {
        // Among them are a lone space, accents, Japanese, a colour tag, two bytes that are not
        // valid UTF-8 and a long run of wide letters.
        static constexpr std::array kTexts{
            "Ana", " ", "ñandú", "サッカー", "<color=#ff0000>", "\xff\xfe", "WWWWWWWWWWWWWWWWWWWW"};
        game->Type(chance.Pick(kTexts));
        return "type";
    }

    std::string Pause() {
        // About one wait in ten lasts 3 to 12 seconds, long enough for slow things to finish
        // between moves; the others take a second at most.
        const float seconds = chance.Value() < 0.1F ? chance.Range(3.0F, 12.0F) : chance.Range(0.1F, 1.0F);
        Wait(seconds);
        return fmt::format("wait {:.1f}", seconds);
    }

    std::string JumpTheClock() {
        // The clock may also go back, by up to 20 hours, so a midnight can be crossed in both
        // directions.
        game->SetClock(DateTime::Now().AddHours(chance.Range(-20.0F, 60.0F)));
        return "clock " + DateTime::Now().Format(kIsoDateTime);
    }

    std::string LeaveAndReturn() {
        game->Suspend();
        Wait(chance.Range(1.0F, 7200.0F));
        game->Resume();
        return "suspend and resume";
    }

    std::string KillAndRelaunch() {
        // The watcher hangs on the engine of the running game, so it has to be added again after
        // the launch. The test also starts the game through this method for that reason.
        Launch();
        WatchTheStore();
        return "kill";
    }

    std::string ChangeAService() {
        // Works stands here twice, so half of the draws leave the service working and a quarter
        // each make it fail or stall.
        static constexpr std::array kOutcomes{Conduct::Works, Conduct::Works, Conduct::Fails, Conduct::Stalls};
        const Conduct conduct{chance.Pick(kOutcomes), chance.Range(0.0F, 3.0F)};
        StandIns& standIns = Platform::Get().standIns;
        const int service = chance.Range(0, 5);
        if (service == 0) standIns.store.paying = conduct;
        if (service == 1) standIns.store.confirming = conduct;
        if (service == 2) standIns.mediation.showing = conduct;
        if (service == 3) standIns.mediation.loading = [conduct](const std::string&) { return conduct; };
        if (service == 4) standIns.http.conduct = [conduct](const HttpRequest&) { return conduct; };
        return fmt::format("service {} has outcome {}", service, static_cast<int>(conduct.outcome));
    }

    /// An order must be on the store's ledger until the game has stored that it granted it.
    void WatchTheStore() {
        // Compares the store's unconfirmed orders with those of the previous update. An order that
        // has gone from the list must by now be in the stored grants. As openOrders belongs to the
        // test and not to the game, an order that disappears across a relaunch is checked as well.
        game->engine.lateUpdate.Add(&watcher, [this] {
            std::set<std::string> open;
            for (const StorePurchase& purchase : Platform::Get().standIns.store.Unconfirmed())
                open.insert(purchase.orderId);
            // The new set is copied into openOrders, not moved, because the loop still looks
            // orders up in it.
            for (const std::string& order : std::exchange(openOrders, open)) {
                if (open.contains(order)) continue;
                EXPECT_THAT(Preferences::Get().GetString("GRANTEDPURCHASES"), testing::HasSubstr(order));
                ++ordersGranted;
            }
        });
    }

    // Without the variable the seed is 1, so a plain run repeats the same draws.
    Random chance{static_cast<std::uint64_t>(FromEnvironment("KOLBRIX_MONKEY_SEED", 1))};
    Object watcher;
    std::deque<std::string> latest;
    std::map<std::string, int> tapsOn;
    std::set<std::string> openOrders;
    int ordersGranted = 0;
};

TEST_P(MonkeyTest, FindsNoProblemNoDeadEndAndNoLostPurchase) {
    if (GetParam() == Start::RichVeteran) {
        LaunchHome([] {
            Profile().SetGold(50'000);
            Profile().SetGems(5'000);
            Profile().SetCups(600);
        });
    }
    // The veteran's profile is filled at home first; the run itself then begins at the splash
    // scene for both kinds of player.
    options.scene = kSplashScene;
    KillAndRelaunch();

    const int actions = FromEnvironment("KOLBRIX_MONKEY_ACTIONS", 1500);
    for (int action = 0; action < actions; ++action) {
        MakeAMove();
        EXPECT_THAT(TakeProblems(), testing::IsEmpty());
        // Also true after a dead end or a failed check in the store watcher. Stopping at once
        // keeps the last 25 moves, those that led to the problem, in the message.
        if (HasFailure()) {
            Shot("monkey");
            FAIL() << fmt::format("at action {}, after:\n  {}", action, fmt::join(latest, "\n  "));
        }
    }
    fmt::print("{} actions, {} different controls tapped, {} purchases\n", actions,
               std::ranges::count_if(tapsOn, [](const auto& entry) { return entry.second > 0; }), ordersGranted);
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::Values(Start::FirstRun, Start::RichVeteran));

}  // namespace
}  // namespace kolbrix
