#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace kolbrix {

struct PlayerData;

/// Stores the profile, in the preferences and on the fan account's server, and brings it back; part of the profile.
class DataManager : public Component {
public:
    using PlayerData = kolbrix::PlayerData;

    // The preferences that it keeps.
    static constexpr const char* kProfileKey = "PLAYERDATA_JSON";
    /// A second copy of every save, for when the first is found damaged.
    static constexpr const char* kLastGoodKey = "PLAYERDATA_LAST_GOOD";
    /// The latest stored text that was found to be no record.
    static constexpr const char* kDamagedKey = "PLAYERDATA_DAMAGED";
    /// A season's refund until it is collected.
    static constexpr const char* kRefundKey = "SEASON_REFUND";

    /// False until the tutorial's match is over.
    bool CanSave() const;
    /// Stores and uploads the whole profile. Answers false, with the last save left whole, when it may not or cannot;
    /// the next save makes up for it.
    bool SaveData();
    /// Applies the first of these that is a record: a signed-in player's server copy, the local save, its second copy.
    /// Answers whether there was one.
    bool LoadData();
    /// Whether there is anything to load, readable or not.
    bool HasStoredProfile() const;

    static PlayerData PlayerManagerToPlayerData();
    /// Repairs the record, brings it up to the present season, and makes it the profile.
    void PlayerDataToPlayerManager(PlayerData playerData);
    /// The zero date for a text that is not in the record's form.
    static void SetDate(std::string_view date, DateTime& outDate);

private:
    std::optional<PlayerData> ReadLocalSave();

    /// A profile is half applied, and listeners to its changes must not store it so.
    bool applying_ = false;
    /// Found under the profile's key and not yet stored under its own.
    std::string damagedText_;
};

}  // namespace kolbrix
