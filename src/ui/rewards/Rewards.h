// Paying a reward and picturing it, for every screen that hands one out. Each grant saves the profile, so mark the
// reward as claimed *before* the call and the two are stored together. None of these reports to analytics.
#pragma once

#include <optional>

#include "core/data/Structs.h"
#include "engine/base/Math.h"
#include "services/analytics/Report.h"

namespace kolbrix {

class Image;

struct Reward {
    Structs::RewardType type{};
    int amount = 1;
    /// By kind: the rarity of a footballer's card, a power-up, a stadium's index, or a variant of `itemType`.
    int id = 0;
    Structs::ItemTypes itemType{};
};

/// Adds gold or gems to the profile and saves; then does as `ShowCurrencyBurst`.
void CreditCurrency(Currency currency, int amount, Vec2 from, std::optional<int> icons = std::nullopt);

/// For an amount that is credited already: sets its counter back, and has it climb again as icons fly to it from the
/// world point `from`. They are as many as the amount, up to ten, unless `icons` says otherwise.
void ShowCurrencyBurst(Currency currency, int amount, Vec2 from, std::optional<int> icons = std::nullopt);

enum class Reveal { Yes, No };

/// Credits, saves and shows a reward of any kind. Gold and gems burst from the world point `from`; a chest opens (a
/// team chest for the favourite club); tokens, a power-up, one of the career's accessories or the cards of a
/// footballer drawn from the rarity are shown in `PanelGetReward`, unless told not to. A stadium or a power-up slot
/// is the career's own affair: nothing happens.
void GrantReward(const Reward& reward, Vec2 from, Reveal reveal = Reveal::Yes);

/// Pictures a reward in two images of one box, `chestTop` the later; that one is shown for a chest's lid only. An
/// accessory gets the sign of its kind: `AccesoryPreview` shows the thing itself.
void ShowRewardIcon(const Reward& reward, Image& icon, Image& chestTop);

/// "PowerUp03".
std::string PowerUpSpriteName(int powerUp);
/// "IconTokenRare".
std::string TokenSpriteName(Structs::CardRarity rarity);

}  // namespace kolbrix
