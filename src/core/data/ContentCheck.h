#pragma once

#include <string>
#include <vector>

#include "core/data/Content.h"

namespace kolbrix {

namespace ContentFile {
inline constexpr std::string_view kRoster = "data/roster.json";
inline constexpr std::string_view kGameSettings = "data/game-settings.json";
inline constexpr std::string_view kEconomy = "data/economy.json";
inline constexpr std::string_view kStadiums = "data/stadiums.json";
inline constexpr std::string_view kChests = "data/chests.json";
inline constexpr std::string_view kPowerUps = "data/power-ups.json";
inline constexpr std::string_view kCareer = "data/career.json";
inline constexpr std::string_view kGifts = "data/gifts.json";
inline constexpr std::string_view kQuests = "data/quests.json";
inline constexpr std::string_view kOffers = "data/offers.json";
inline constexpr std::string_view kEvents = "data/events.json";
}  // namespace ContentFile

/// Holds the content against the limits that the game's rules rely on, and looks for ids that lead nowhere. Each fault
/// reads "file: entry: rule".
std::vector<std::string> CheckContent(const GameInfoManager& content);

}  // namespace kolbrix
