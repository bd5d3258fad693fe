#pragma once

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Platform.h"
#include "platform/standins/StandIns.h"
#include "support/Chests.h"
#include "support/HomeTest.h"

namespace kolbrix {

/// The home screen, and what tests of buying have in common.
class ShopTest : public HomeTest {
protected:
    using Lines = std::vector<std::string>;

    static StandInStore& Store() { return Platform::Get().standIns.store; }

    /// `page` is "Chests", "PowerUps", "Accessories", "Coins", "Gems" or "Packs".
    void OpenShop(const std::string& page) {
        if (!IsShown("PanelShop")) Tap("shopButton");
        Tap("pageButton" + page);
        Wait(1);
    }

    /// Taps a button that plays a video, and sits it out.
    void Watch(const std::string& button, int index = 0) {
        Tap(button, index);
        ASSERT_TRUE(WaitFor("AdCard", 5));
        Wait(3.5);
        if (CanTap("AdCard/close")) Tap("AdCard/close");
        Wait(0.5);
    }

    /// Taps a button that sells for money, and pays.
    void Pay(const std::string& button, int index = 0) {
        Tap(button, index);
        Tap("StoreSheet/buy");
        Wait(0.3);
    }

    /// Leaves the chests that a video opens waiting until midnight, so that each card sells for gems.
    static void UseUpVideoChests() {
        PlayerManager& profile = Profile();
        profile.nextPowerUpChest = profile.nextPlayersChest = DateTime::Now().NextMidnight();
        profile.nextLegendaryChest = profile.nextTeamChest = DateTime::Now().NextMidnight();
    }

    bool IsBlocked() { return IsShown("ShowPanelManager/spinner"); }

    /// The game events since the last call whose own keys are about money, rewards and offered videos, each as its name
    /// and the values of those keys: "spend_virtual_currency HardCurrency 80 BUYCHEST_Players".
    static Lines TakeSales() {
        static const std::map<std::string, Lines> kKeys{
            {"spend_virtual_currency", {"virtual_currency_name", "value", "item_name"}},
            {"earn_virtual_currency", {"virtual_currency_name", "reward_amount", "source_id"}},
            {"reward_obtained", {"reward_type", "reward_amount", "source_id"}},
            {"offer_bought", {"offer_id"}},
            {"option_ad", {"ad_name"}}};
        const std::string& path = Platform::Get().standIns.gameEvents.Path();
        Lines lines;
        std::ifstream file(path);
        for (std::string text; std::getline(file, text);) {
            const auto event = nlohmann::json::parse(text);
            const auto keys = kKeys.find(event["event"]);
            if (keys == kKeys.end()) continue;
            std::string& line = lines.emplace_back(keys->first);
            for (const std::string& key : keys->second) {
                const nlohmann::json& value = event["params"][key];
                line += " " + (value.is_string() ? value.get<std::string>() : value.dump());
            }
        }
        std::filesystem::remove(path);
        return lines;
    }
};

}  // namespace kolbrix
