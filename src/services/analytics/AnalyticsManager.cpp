/*
 * Sends the game's own analytics events. A typical public method names an event and its extra
 * keys; the helpers add the default parameters first, read the current values from
 * PersistentDataObject and report the list to the platform. Values are read at sending time, so a
 * key the caller did not write goes out with whatever was stored last. The funnel event differs:
 * one call may send several events, and it moves the progress held by GameManager forward.
 */
#include "services/analytics/AnalyticsManager.h"

#include "core/GameManager.h"
#include "core/util/VossbergUtils.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"
#include "services/analytics/PersistentDataObject.h"
#include "services/analytics/SinkSupport.h"

namespace kolbrix {
namespace {

using enum INT_PARAMS;
using Text = STRING_PARAMS;
using Key = std::variant<INT_PARAMS, STRING_PARAMS, FLOAT_PARAMS, BOOL_PARAMS>;
using Keys = std::vector<Key>;

// One overload for each key type, so the enum a key belongs to picks the table it is read from.
EventValue Read(INT_PARAMS key) {
    return PersistentDataObject::instance->GetInt(key);
}
EventValue Read(STRING_PARAMS key) {
    return PersistentDataObject::instance->GetString(key);
}
EventValue Read(FLOAT_PARAMS key) {
    return PersistentDataObject::instance->GetFloat(key);
}
EventValue Read(BOOL_PARAMS key) {
    return PersistentDataObject::instance->GetBool(key);
}

void AddParams(EventParams& params, const Keys& keys) {
    for (const Key& key : keys) {
        // The visit brings back the key's own enum type, which selects the right NameOf and Read.
        std::visit([&params](auto typedKey) { params.emplace_back(NameOf(typedKey), Read(typedKey)); }, key);
    }
}

void AddDefaultParams(EventParams& params) {
    AddParams(params, {balance_gold, balance_gem, balance_token_common, balance_token_rare, balance_token_epic,
                       balance_token_legendary, balance_card, balance_cup, balance_match, Text::like_game,
                       Text::player_team, Text::stadium_id, Text::userId, Text::processorType, processorFrequency,
                       graphicsMemorySize, grapicsShaderLevel, systemMemorySize, maxTextureSize});
}

void AddLevelParams(EventParams& params) {
    // event_match and event_rival are -1 from InitParameters until game code writes them, which
    // marks a match outside an event.
    AddParams(params, {Text::player_id, Text::level_id, card_level, FLOAT_PARAMS::difficulty, BOOL_PARAMS::is_event,
                       event_match, event_rival});
}

void AddLevelEndParams(EventParams& params) {
    AddParams(params, {score_p1, score_p2, Text::success});
}

// Can throw, for example when a key has no stored value, so callers run it inside DropOnFailure.
void RecordEvent(const std::string& name, const std::function<void(EventParams&)>& addOwnParams) {
    EventParams params;
    AddDefaultParams(params);
    addOwnParams(params);
    VossbergUtils::Log("ANALYTICS: " + name);
    Platform::Get().gameEvents.Report(name, params);
}

void SendWith(const char* name, std::string_view failureTag, const std::function<void(EventParams&)>& addOwnParams) {
    DropOnFailure(failureTag, [&] { RecordEvent(name, addOwnParams); });
}

void Send(const char* name, std::string_view failureTag, const Keys& keys = {}) {
    // Holds `keys` by reference, so the callback must not outlive this call.
    SendWith(name, failureTag, [&keys](EventParams& params) { AddParams(params, keys); });
}

// Sends one event for each step after the last reported one. With ftueStep 3 and step_number 6 it
// sends 4, 5 and 6; with step_number 3 it logs and the loop does not run. It calls RecordEvent
// directly, so a failure ends the loop instead of letting the failed step count as reported.
void CatchUpFunnel() {
    PersistentDataObject& store = *PersistentDataObject::instance;
    GameManager& game = *GameManager::instance;
    const int target = store.GetInt(step_number);
    if (target <= game.ftueStep) VossbergUtils::Log("FTUE_STEP-FAILED: " + std::to_string(target));

    for (int step = game.ftueStep + 1; step <= target; ++step) {
        RecordEvent("ftue_landmark", [&](EventParams& params) {
            params.emplace_back("step_number", std::to_string(step));
            params.emplace_back("frue_results", store.GetString(Text::ftue_result));
            // Cleared once read, so the result goes with the first step sent and the others in the
            // same catch-up carry an empty one.
            store.SetString(Text::ftue_result, "");
            VossbergUtils::Log("FTUE-STEP-SENT: " + std::to_string(target));
        });
        // Moved on after each report, so steps already sent are not repeated if a later one
        // throws.
        game.ftueStep = step;
        game.UpdateGameStepInfo();
    }
}

}  // namespace

void AnalyticsManager::FirstOpen() {
    Send("first_open", "FIRST OPEN ");
}

void AnalyticsManager::TutorialBegin() {
    Send("tutorial_begin", "TUTORIAL BEGIN ");
}

void AnalyticsManager::FtueStepEvent() {
    DropOnFailure("FTUESTEPEVENT ", CatchUpFunnel);
}

void AnalyticsManager::TutorialComplete() {
    Send("tutorial_complete", "TUTORIAL COMPLETE ");
}

void AnalyticsManager::SpendVirtualCurrency() {
    Send("spend_virtual_currency", "SPEND VIRTUAL CURRENCY ", {Text::virtual_currency_name, value, Text::item_name});
}

void AnalyticsManager::EarnVirtualCurrency() {
    Send("earn_virtual_currency", "EARN VIRTUAL CURRENCY ",
         {Text::virtual_currency_name, reward_amount, Text::source_id});
}

void AnalyticsManager::RewardObtained() {
    // Shares reward_amount and source_id with EarnVirtualCurrency, so write and send one of the
    // two events before preparing the other.
    Send("reward_obtained", "REWARD OBTAINED ", {Text::reward_type, reward_amount, Text::source_id});
}

void AnalyticsManager::OfferBought() {
    Send("offer_bought", "OFFER BOUGHT ", {Text::offer_id});
}

void AnalyticsManager::OpenChest() {
    Send("open_chest", "OPEN CHEST ", {Text::chest_name});
}

void AnalyticsManager::LevelUp() {
    Send("level_up", "LEVEL UP ", {Text::player_id, level});
}

void AnalyticsManager::LevelStart() {
    SendWith("level_start", "LEVEL START ", AddLevelParams);
}

void AnalyticsManager::LevelEnd() {
    SendWith("level_end", "LEVEL END ", [](EventParams& params) {
        AddLevelParams(params);
        AddLevelEndParams(params);
    });
}

void AnalyticsManager::OptionAd() {
    Send("option_ad", "OPTION AD ", {Text::ad_name});
}

void AnalyticsManager::AdView(int state) {
    SendWith("ad_view", "AD VIEW ", [state](EventParams& params) {
        AddParams(params, {Text::ad_name, Text::ad_type});
        // The state comes from the argument, not the store, and goes out as text: -1 is sent as
        // "-1".
        params.emplace_back(NameOf(Text::ad_state), std::to_string(state));
    });
}

void AnalyticsManager::VideoRewardCompleted() {
    Send("video_reward_completed", "VIDEO REWARD COMPLETED ", {daily_video_number});
}

void AnalyticsManager::MissionCompleted() {
    Send("mission_completed", "MISSION COMPLETED ", {Text::quest_id, Text::quest_difficulty});
}

void AnalyticsManager::RateUs() {
    Send("rate_us", "RATE US ANALYTICS ", {Text::rate_state});
}

void AnalyticsManager::Feedback() {
    Send("feedback", "FEEDBACK ANALYTICS ", {Text::feedback_text});
}

void AnalyticsManager::UseGui() {
    Send("use_gui", "USE GUI ANALYTICS ", {Text::gui_id});
}

void AnalyticsManager::SupportTeam() {
    Send("support_team", "SUPPORT TEAM ANALYTICS ", {Text::team_id});
}

}  // namespace kolbrix
