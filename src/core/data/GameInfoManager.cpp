/*
 * Loads each content file into its own object, then checks them together before the game may use
 * them.
 */
#include "core/data/GameInfoManager.h"

#include "core/data/ContentCheck.h"
#include "engine/base/Log.h"
#include "engine/resources/Record.h"

namespace kolbrix {
namespace {

// The type comes from the pointer passed in, so a call names only the member and its path.
template <class Asset>
void Load(std::unique_ptr<Asset>& asset, std::string_view path) {
    asset = std::make_unique<Asset>();
    Record::ReadAsset(path, *asset);
}

}  // namespace

GameInfoManager::GameInfoManager() = default;
// Defined here because unique_ptr needs complete types to delete, and the header only declares
// them.
GameInfoManager::~GameInfoManager() = default;

void GameInfoManager::Awake() {
    // An object that fails to claim the instance loads nothing and keeps null pointers.
    if (!ClaimInstance()) return;
    kolbrixData = std::make_unique<KolbrixData>(KolbrixData::Load(ContentFile::kRoster));
    Load(chestData, ContentFile::kChests);
    Load(gameSettings, ContentFile::kGameSettings);
    Load(economySettings, ContentFile::kEconomy);
    Load(stadiumsSettings, ContentFile::kStadiums);
    Load(careerData, ContentFile::kCareer);
    Load(giftsData, ContentFile::kGifts);
    Load(questData, ContentFile::kQuests);
    Load(offerData, ContentFile::kOffers);
    Load(eventData, ContentFile::kEvents);
    Load(powerUpManager, ContentFile::kPowerUps);

    const std::vector<std::string> faults = CheckContent(*this);
    if (faults.empty()) return;
    // Starts at 1 because the first fault travels in the exception: of three, two are logged and
    // one is thrown.
    for (std::size_t i = 1; i < faults.size(); ++i) Log(faults[i], LogLevel::Error);
    throw FatalError(faults.front());
}

}  // namespace kolbrix
