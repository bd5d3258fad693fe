// The write-then-send sequences that game code repeats. In a scene without the analytics components they do nothing.
// For any other event, write its keys with `SetAnalytics` and call its method of AnalyticsManager.
#pragma once

#include "services/analytics/Vocabulary.h"

namespace kolbrix {

/// Writes one parameter to PersistentDataObject.
void SetAnalytics(INT_PARAMS key, int value);
void SetAnalytics(STRING_PARAMS key, std::string_view text);
void SetAnalytics(FLOAT_PARAMS key, float value);
void SetAnalytics(BOOL_PARAMS key, bool value);

/// A screen view, to both of the league's sinks. The screen's name also serves as the first level
/// of its hierarchy unless one is given.
void ReportScreenView(SCREENS screen, std::string_view hierarchy1 = {}, std::string_view hierarchy2 = {},
                      std::string_view hierarchy3 = {});
/// The same for a screen that SCREENS does not list, such as "Tienda_Cofres".
void ReportScreenView(std::string_view screenName, std::string_view hierarchy1, std::string_view hierarchy2 = {},
                      std::string_view hierarchy3 = {});
/// A further view of whichever screen was reported last.
void ReportCurrentScreenView();

/// Interactions, to both of the league's sinks. The first three send whatever label was written last.
void ReportPrivacyPolicyAccepted();
/// `action` is the club's name without its blanks.
void ReportFavouriteTeam(std::string_view action);
void ReportDownloadApp(std::string_view action);
/// A confirmed purchase in the shop dialog "Tienda_" + `section`: "Cofres", "Coins", "PowerUps" or "Accesorios".
void ReportShopPurchase(std::string_view section, std::string_view label);

/// Reports the funnel up to `step`. Steps reported before, in this run or an earlier one, are not sent again.
void ReportFunnelStep(FTUE_STEP_NAME step);
void ReportGuiUse(std::string_view guiId);
/// A screen offers the rewarded video `adName`.
void ReportAdOffered(std::string_view adName);

enum class Currency { Gold, Gems };

void ReportEarned(Currency currency, int amount, std::string_view sourceId);
void ReportSpent(Currency currency, int amount, std::string_view itemName);
/// A reward that is no currency; `rewardType` is the name of its kind.
void ReportRewardObtained(std::string_view rewardType, int amount, std::string_view sourceId);
/// A reward of any kind: the kinds named "Gold" and "Gems" count as earned currency, the rest as obtained.
void ReportReward(std::string_view rewardType, int amount, std::string_view sourceId);
void ReportOfferBought(std::string_view offerId);

}  // namespace kolbrix
