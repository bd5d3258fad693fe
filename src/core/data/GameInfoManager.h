#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kolbrix {

struct CareerData;
struct ChestData;
struct EconomySettings;
struct EventData;
struct GameSettings;
struct GiftsData;
struct KolbrixData;
struct OfferData;
struct PowerUpManager;
struct QuestData;
struct StadiumsSettings;

/// The wardrobe needs no configuration so far.
struct AccesoryData {};

/// Holds the roster and all tuning. It loads and checks them when it wakes, and faulty content is a `FatalError`.
/// Include the header of the content you read, and change none of it.
class GameInfoManager : public Singleton<GameInfoManager> {
public:
    GameInfoManager();
    ~GameInfoManager() override;

    std::unique_ptr<KolbrixData> kolbrixData;
    std::unique_ptr<ChestData> chestData;
    std::unique_ptr<GameSettings> gameSettings;
    std::unique_ptr<EconomySettings> economySettings;
    std::unique_ptr<StadiumsSettings> stadiumsSettings;
    std::unique_ptr<CareerData> careerData;
    std::unique_ptr<GiftsData> giftsData;
    std::unique_ptr<QuestData> questData;
    AccesoryData accesoryData;
    std::unique_ptr<OfferData> offerData;
    std::unique_ptr<EventData> eventData;
    std::unique_ptr<PowerUpManager> powerUpManager;

protected:
    void Awake() override;
};

/// Short for `*GameInfoManager::instance`: `GameInfo().kolbrixData->GetPlayer(id)`.
inline GameInfoManager& GameInfo() {
    return *GameInfoManager::instance;
}

}  // namespace kolbrix
