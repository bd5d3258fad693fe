// Whether the game is worth playing without paying: a month from the end of the tutorial, through the screens. Set
// KOLBRIX_DIARY to have each day printed.
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "FreePlayer.h"
#include "core/data/Content.h"
#include "core/profile/Managers.h"
#include "driver/ReturningPlayer.h"
#include "driver/TemporaryFolder.h"

namespace kolbrix {
namespace {

constexpr int kDays = 30;
constexpr int kLastDayForSecondStadium = 2;

/// Where the player stands at the end of a day.
struct Standing {
    int stadium = 1;
    int cards = 0;
    /// Of all cards together, so that an unlock raises it as an upgrade does.
    int levels = 0;
    int levelInPlay = 0;
    int wins = 0;
};

Standing ReadStanding() {
    PlayerManager& profile = Profile();
    Standing standing{.stadium = profile.stadiumIndex() + 1,
                      .cards = profile.cardsManager->GetUnlockedCards(),
                      .levelInPlay = profile.cardsManager->GetPlayerCard(profile.selectedPlayer())->level,
                      .wins = profile.statisticsManager->winMatches};
    for (const CardPlayer& card : profile.cardsManager->listPlayerCards) standing.levels += card.level;
    return standing;
}

/// Takes back the star and the gems that `EnterHome` hands out. The tutorial leaves no less than this.
void LeaveTutorial() {
    constexpr int kCups = 20;
    PlayerManager& profile = Profile();
    const int footballer = GameInfo().gameSettings->tutorialSettings.Find(profile.playerTeam())->player.playerID;
    *profile.cardsManager->GetPlayerCard(kReturningPlayersStar) = CardPlayer(kReturningPlayersStar);
    CardPlayer& card = *profile.cardsManager->GetPlayerCard(footballer);
    card.owned = card.hasSeen = true;
    card.level = 1;
    profile.SetSelectedPlayer(footballer);
    profile.SetGems(0);
    profile.SetCups(kCups);
    profile.careerManager->careerRewardsClaimed.front() = true;
}

/// A new game on the same data each evening. Day 0 only makes the profile.
Standing PlayDay(const TemporaryFolder& dataFolder, std::uint64_t seed, int day) {
    const std::uint64_t daysSeed = seed * 100 + static_cast<std::uint64_t>(day);
    const DateTime evening = DateTime(2027, 3, 1, 18).AddDays(std::max(day, 1));
    Driver game(
        {.engine = {.dataFolder = dataFolder.Path(), .locale = "en-US", .seed = daysSeed, .wallClock = evening}});
    // Nobody is watching, and looking for a button lays the screen out by itself.
    game.engine.draw.Clear();
    try {
        if (day == 0) {
            EnterHome(game, LeaveTutorial);
        } else {
            FreePlayer(game, daysSeed).PlayADay();
        }
        if (!game.engine.problems.empty()) throw std::runtime_error(game.engine.problems.front());
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("day {}: {}", day, error.what()));
    }
    const Standing standing = ReadStanding();
    if (std::getenv("KOLBRIX_DIARY")) {
        fmt::print("day {}: stadium {}, {} cups, {} wins, {} gold, {} cards with {} levels, plays at level {}\n", day,
                   standing.stadium, Profile().cups(), standing.wins, Profile().gold(), standing.cards, standing.levels,
                   standing.levelInPlay);
    }
    game.Quit();
    return standing;
}

void Judge(const std::vector<Standing>& days, benchmark::State& state) {
    int daysWithProgress = 0;
    int daysWithUpgrade = 0;
    for (std::size_t day = 1; day < days.size(); ++day) {
        const Standing& before = days[day - 1];
        const Standing& after = days[day];
        if (after.levels > before.levels) ++daysWithProgress;
        if (after.levels - before.levels > after.cards - before.cards) ++daysWithUpgrade;
        for (int stadium = before.stadium + 1; stadium <= after.stadium; ++stadium) {
            state.counters[fmt::format("dayOfStadium{}", stadium)] = static_cast<double>(day);
        }
    }
    state.counters["daysWithProgress"] = daysWithProgress;
    state.counters["daysWithUpgrade"] = daysWithUpgrade;
    state.counters["won%"] = 100.0 * days.back().wins / (kDays * FreePlayer::kMatchesADay);
    state.counters["cards"] = days.back().cards;
    state.counters["finalLevel"] = days.back().levelInPlay;

    if (days[kLastDayForSecondStadium].stadium < 2) throw std::runtime_error("the second stadium came too late");
    if (days.back().stadium < 4) throw std::runtime_error("the fourth stadium was not reached");
    if (daysWithProgress <= kDays / 2) throw std::runtime_error("most days brought no unlock and no upgrade");
}

void MonthWithoutPaying(benchmark::State& state) {
    const TemporaryFolder dataFolder;
    const auto seed = static_cast<std::uint64_t>(state.range(0));
    for ([[maybe_unused]] auto once : state) {
        try {
            std::vector<Standing> days;
            for (int day = 0; day <= kDays; ++day) days.push_back(PlayDay(dataFolder, seed, day));
            Judge(days, state);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}

BENCHMARK(MonthWithoutPaying)->ArgName("seed")->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kolbrix
