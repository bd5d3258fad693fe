/*
 * Writes an event's values to PersistentDataObject and then calls the sinks, which read them back;
 * that order is what makes an event carry its own data. Game events go through SendGameEvent to
 * one sink, while screen views and interactions go through SendToBothSinks to two. Values stay in
 * the store after sending, so a key that is not overwritten goes out again with the next event
 * that uses it.
 */
#include "services/analytics/Report.h"

#include "services/analytics/AnalyticsAppServicesManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsTelemetryManager.h"
#include "services/analytics/PersistentDataObject.h"

namespace kolbrix {
namespace {

using AppSink = AnalyticsAppServicesManager;
using LeagueSink = AnalyticsTelemetryManager;

// Takes a pointer to the method so that the check for a missing sink stands in one place.
void SendGameEvent(void (AnalyticsManager::*event)()) {
    if (AnalyticsManager::instance) (*AnalyticsManager::instance.*event)();
}

/// The two sinks get the same sequence number, which then moves on.
void SendToBothSinks(void (AppSink::*appEvent)(), void (LeagueSink::*leagueEvent)()) {
    // All or nothing: if the store or either sink is missing, neither sink gets the event and the
    // number does not move.
    if (!PersistentDataObject::instance || !AppSink::instance || !LeagueSink::instance) return;
    (*AppSink::instance.*appEvent)();
    (*LeagueSink::instance.*leagueEvent)();
    // Moves on even when a sink dropped the event at its gate, as the calls return nothing. With 7
    // stored, both sinks see 7 and the next pair sees 8.
    SetAnalytics(INT_PARAMS::eventSequence, PersistentDataObject::instance->GetInt(INT_PARAMS::eventSequence) + 1);
}

void SetScreen(std::string_view name, std::string_view hierarchy1, std::string_view hierarchy2,
               std::string_view hierarchy3) {
    SetAnalytics(STRING_PARAMS::screen_name, name);
    // An empty first level falls back to the screen's name; the other two are stored even when
    // empty, which clears those of the screen before.
    SetAnalytics(STRING_PARAMS::hierarchy1, hierarchy1.empty() ? name : hierarchy1);
    SetAnalytics(STRING_PARAMS::hierarchy2, hierarchy2);
    SetAnalytics(STRING_PARAMS::hierarchy3, hierarchy3);
}

void SetInteraction(std::string_view action, SCREENS screen, std::string_view section = {}) {
    const std::string& top = NameOf(screen);
    SetAnalytics(STRING_PARAMS::category, "Interaccion");
    SetAnalytics(STRING_PARAMS::action, action);
    // For Tienda with section "Cofres" this stores the screen "Tienda_Cofres" and the levels
    // "Tienda", "Cofres" and "". The joined name is a temporary, which is enough because SetString
    // copies the text before the call ends.
    SetScreen(section.empty() ? top : top + "_" + std::string(section), top, section, "");
}

void SetCurrency(Currency currency) {
    // Whatever is not Gold counts as hard currency, so a new enum value would need its own case.
    SetAnalytics(STRING_PARAMS::virtual_currency_name, currency == Currency::Gold ? "SoftCurrency" : "HardCurrency");
}

}  // namespace

void SetAnalytics(INT_PARAMS key, int value) {
    if (PersistentDataObject::instance) PersistentDataObject::instance->SetInt(key, value);
}

void SetAnalytics(STRING_PARAMS key, std::string_view text) {
    if (PersistentDataObject::instance) PersistentDataObject::instance->SetString(key, text);
}

void SetAnalytics(FLOAT_PARAMS key, float value) {
    if (PersistentDataObject::instance) PersistentDataObject::instance->SetFloat(key, value);
}

void SetAnalytics(BOOL_PARAMS key, bool value) {
    if (PersistentDataObject::instance) PersistentDataObject::instance->SetBool(key, value);
}

void ReportScreenView(SCREENS screen, std::string_view hierarchy1, std::string_view hierarchy2,
                      std::string_view hierarchy3) {
    ReportScreenView(NameOf(screen), hierarchy1, hierarchy2, hierarchy3);
}

void ReportScreenView(std::string_view screenName, std::string_view hierarchy1, std::string_view hierarchy2,
                      std::string_view hierarchy3) {
    SetScreen(screenName, hierarchy1, hierarchy2, hierarchy3);
    ReportCurrentScreenView();
}

void ReportCurrentScreenView() {
    // Interactions write the same screen keys, so after one of them this reports the interaction's
    // screen.
    SendToBothSinks(&AppSink::ScreenView, &LeagueSink::ScreenView);
}

void ReportPrivacyPolicyAccepted() {
    SetInteraction("Perfilado", SCREENS::PoliticaPrivacidad);
    SendToBothSinks(&AppSink::PrivacyPolicyEvent, &LeagueSink::PrivacyPolicyEvent);
}

void ReportFavouriteTeam(std::string_view action) {
    SetInteraction(action, SCREENS::Escudos);
    SendToBothSinks(&AppSink::FavouriteTeamEvent, &LeagueSink::FavouriteTeamEvent);
}

void ReportDownloadApp(std::string_view action) {
    SetInteraction(action, SCREENS::OtrasAppsCorvana);
    SendToBothSinks(&AppSink::DownloadAppEvent, &LeagueSink::DownloadAppEvent);
}

void ReportShopPurchase(std::string_view section, std::string_view label) {
    SetInteraction("Confirmar_Compra", SCREENS::Tienda, section);
    // SetInteraction leaves the label alone, so it is written here, before the send.
    SetAnalytics(STRING_PARAMS::label, label);
    SendToBothSinks(&AppSink::ShopSection, &LeagueSink::ShopSection);
}

void ReportFunnelStep(FTUE_STEP_NAME step) {
    // The target must be stored first, because FtueStepEvent takes it from there.
    if (PersistentDataObject::instance) PersistentDataObject::instance->SetFtueStep(step);
    SendGameEvent(&AnalyticsManager::FtueStepEvent);
}

void ReportGuiUse(std::string_view guiId) {
    SetAnalytics(STRING_PARAMS::gui_id, guiId);
    SendGameEvent(&AnalyticsManager::UseGui);
}

void ReportAdOffered(std::string_view adName) {
    SetAnalytics(STRING_PARAMS::ad_name, adName);
    SendGameEvent(&AnalyticsManager::OptionAd);
}

void ReportEarned(Currency currency, int amount, std::string_view sourceId) {
    SetCurrency(currency);
    SetAnalytics(INT_PARAMS::reward_amount, amount);
    SetAnalytics(STRING_PARAMS::source_id, sourceId);
    SendGameEvent(&AnalyticsManager::EarnVirtualCurrency);
}

void ReportSpent(Currency currency, int amount, std::string_view itemName) {
    SetCurrency(currency);
    // Spending goes under `value`, while earning uses reward_amount.
    SetAnalytics(INT_PARAMS::value, amount);
    SetAnalytics(STRING_PARAMS::item_name, itemName);
    SendGameEvent(&AnalyticsManager::SpendVirtualCurrency);
}

void ReportRewardObtained(std::string_view rewardType, int amount, std::string_view sourceId) {
    SetAnalytics(STRING_PARAMS::reward_type, rewardType);
    SetAnalytics(INT_PARAMS::reward_amount, amount);
    SetAnalytics(STRING_PARAMS::source_id, sourceId);
    SendGameEvent(&AnalyticsManager::RewardObtained);
}

void ReportReward(std::string_view rewardType, int amount, std::string_view sourceId) {
    // The match is exact: "Gold" is sent as SoftCurrency and "Gems" as HardCurrency, while "gold"
    // would go out as an obtained reward.
    if (rewardType == "Gold") {
        ReportEarned(Currency::Gold, amount, sourceId);
    } else if (rewardType == "Gems") {
        ReportEarned(Currency::Gems, amount, sourceId);
    } else {
        ReportRewardObtained(rewardType, amount, sourceId);
    }
}

void ReportOfferBought(std::string_view offerId) {
    SetAnalytics(STRING_PARAMS::offer_id, offerId);
    SendGameEvent(&AnalyticsManager::OfferBought);
}

}  // namespace kolbrix
