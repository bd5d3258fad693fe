/*
 * Checks the names, parameters and order of events sent to three sinks: the game events, the
 * league's telemetry and the app services. Report functions are called as the game would call
 * them, then Take empties a sink and Describe turns an event into one line of text for comparison.
 * Game events arrive without any preparation here, while the other two depend on gates that
 * OpenGates opens.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "services/ServicesTest.h"
#include "services/account/Services.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppServicesManager.h"
#include "services/analytics/Report.h"
#include "services/backend/WebrequestManager.h"

namespace kolbrix {
namespace {

class AnalyticsTest : public ServicesTest {
protected:
    // The number of default parameters at the front of a game event. Describe skips them to show
    // an event's own keys, so the number has to follow when a default is added or removed.
    static constexpr std::size_t kDefaultKeys = 19;

    /// "key=value" for each parameter from `first` on, in order.
    static std::string Describe(const Json& event, std::size_t first = 0) {
        std::string text = event["event"];
        std::size_t index = 0;
        for (const auto& [key, value] : event["params"].items()) {
            if (index++ >= first) text += " " + key + "=" + value.dump();
        }
        return text;
    }

    // Telemetry depends on a flag that works at once. The app services need Init and some frames,
    // hence the wait.
    void OpenGates() {
        WebrequestManager::instance->QXBOKAnalytics = true;
        AppServicesManager::instance->Init();
        RunUntil(AppServicesManager::IsInited);
    }
};

TEST_F(AnalyticsTest, GameEventsCarryTheDefaultsAndThenTheirOwnTypedKeys) {
    Take(Outside().gameEvents);
    // Values set here stay until an event picks them up: the gold balance appears among the
    // defaults, the difficulty and score among the keys of level_end.
    SetAnalytics(INT_PARAMS::balance_gold, 70);
    SetAnalytics(FLOAT_PARAMS::difficulty, 0.05F);
    SetAnalytics(INT_PARAMS::score_p1, 3);
    AnalyticsManager::instance->LevelEnd();
    // The kind of event follows from what is given. Gems are reported as HardCurrency and gold as
    // SoftCurrency, while a chest is no currency and becomes reward_obtained.
    ReportSpent(Currency::Gems, 30, "BUYCHEST_Team");
    ReportReward("Gold", 5, "CAREER_1");
    ReportReward("TeamChest", 2, "OFFER_x");

    const auto events = Take(Outside().gameEvents);
    Texts own;
    for (const Json& event : events) own.push_back(Describe(event, kDefaultKeys));
    EXPECT_EQ(
        own,
        (Texts{R"(level_end player_id="" level_id="" card_level=0 difficulty=0.05 is_event=false event_match=-1)"
               R"( event_rival=-1 score_p1=3 score_p2=0 success="")",
               R"(spend_virtual_currency virtual_currency_name="HardCurrency" value=30 item_name="BUYCHEST_Team")",
               R"(earn_virtual_currency virtual_currency_name="SoftCurrency" reward_amount=5 source_id="CAREER_1")",
               R"(reward_obtained reward_type="TeamChest" reward_amount=2 source_id="OFFER_x")"}));
    EXPECT_THAT(Describe(events[0]), testing::StartsWith("level_end balance_gold=70 balance_gem=0"));
    EXPECT_EQ(events[0]["params"]["like_game"], "NOQUESTION");
}

TEST_F(AnalyticsTest, OnlyTheFirstLaunchIsAnnounced) {
    Restart();
    Texts names;
    // The log has not been emptied since the fixture's own launch, so it covers two launches and
    // must still hold a single set of names.
    for (const Json& event : Take(Outside().gameEvents)) names.push_back(event["event"]);
    EXPECT_EQ(names, (Texts{"first_open", "tutorial_begin", "ftue_landmark"}));
}

TEST_F(AnalyticsTest, TheFirstEventCarriesTheGraphicsDevicesOwnFigures) {
    Restart();
    const Json first = Take(Outside().gameEvents).at(0)["params"];
    // The renderer that draws a capture is the one asked; the game's own drawing needs at least this much.
    const GraphicsFacts& drawing = Service<Renderer>().Facts();
    constexpr int kLeastTexture = 2048;
    EXPECT_GE(drawing.largestTexture, kLeastTexture);
    EXPECT_EQ(first["maxTextureSize"], drawing.largestTexture);
    EXPECT_GT(first["grapicsShaderLevel"], 0);
    if (drawing.isSoftware) {
        EXPECT_GT(first["graphicsMemorySize"], 0);
        // A software renderer draws in the system's memory, so its figure may exceed that of the
        // system by 1 at most.
        EXPECT_LE(first["graphicsMemorySize"], first["systemMemorySize"].get<int>() + 1);
    }
}

TEST_F(AnalyticsTest, TheFunnelCatchesUpAndNeverRepeatsOrSkipsAStep) {
    ReportFunnelStep(FTUE_STEP_NAME::PrivacyPolicy);
    Take(Outside().gameEvents);

    // The step counts as done even though its event cannot be written. The stored 3 is where
    // counting goes on after the restart.
    Outside().gameEvents.fails = true;
    ReportFunnelStep(FTUE_STEP_NAME::TeamSelector);
    EXPECT_EQ(Stored().GetInt("FTUE_STEP"), 3);

    Restart();
    SetAnalytics(STRING_PARAMS::ftue_result, "RMA");
    ReportFunnelStep(FTUE_STEP_NAME::TeamSelected);
    ReportFunnelStep(FTUE_STEP_NAME::TeamSelected);
    ReportFunnelStep(FTUE_STEP_NAME::LogoKolbrix);
    const auto events = Take(Outside().gameEvents);
    // Three calls give two events, steps 4 and 5, without a gap or a repeat. The result "RMA" goes
    // with the first of them and is empty in the next.
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(Describe(events[0], kDefaultKeys), R"(ftue_landmark step_number="4" frue_results="RMA")");
    EXPECT_EQ(Describe(events[1], kDefaultKeys), R"(ftue_landmark step_number="5" frue_results="")");
    EXPECT_EQ(Stored().GetInt("FTUE_STEP"), 5);
}

TEST_F(AnalyticsTest, TheTwinSinksDescribeAnInteractionEachInItsOwnWay) {
    OpenGates();
    engine->clock.SetWallClock(DateTime(2027, 3, 4, 10));
    Platform::Get().settings.clientId = "c";
    Platform::Get().device.appVersion = "v";
    WebrequestManager::instance->GuestId = "g";
    Services::instance->registrado = true;
    Services::instance->fanID = "f";
    ReportScreenView(SCREENS::Inicio);
    ReportShopPurchase("Cofres", "Team");

    const auto league = Take(Outside().telemetry);
    const auto app = Take(Outside().appServices.log);
    ASSERT_EQ(league.size(), 2U);
    ASSERT_EQ(app.size(), 2U);
    // The first nine parameters, from the user type to the event time, are the same kind as in the
    // interaction below, where they are checked in full. The app services have eleven of them in
    // front.
    EXPECT_EQ(Describe(league[0], 9),
              R"(Vuk.Apps.Android.ScreenView Vuk.EventSequence="1" Vuk.Language="" Vuk.ScreenName="Inicio")");
    EXPECT_EQ(Describe(app[0], 11), R"(view hierarchy1="Inicio" hierarchy2="" hierarchy3="" screenName="Inicio")");
    // The sinks differ for one and the same player: telemetry says "Registered" and leaves the
    // label empty, the app services say "Guest" without a registered id but name the team. The
    // sequence number is shared, 2 for both. Ticks are units of 100 nanoseconds since the start of
    // year 1: 740043 days of 864000000000 ticks, plus ten hours of 36000000000, give
    // 639397512000000000.
    EXPECT_EQ(Describe(league[1]),
              R"(Vuk.Apps.Android.Interaction Vuk.UserType="Registered" Vuk.GuestId="g" Vuk.UserId="g")"
              R"( Vuk.RegisteredUserId="f" Vuk.SessionId="" Vuk.ClientId="c" Vuk.AppVersion="v")"
              R"( Vuk.Ticks="639397512000000000" Vuk.EventTime="2027-03-04T10:00:00.0000000Z" Vuk.EventSequence="2")"
              R"( Vuk.Language="" Vuk.ScreenName="Tienda_Cofres" Vuk.Category="Interaccion")"
              R"( Vuk.Action="Confirmar_Compra" Vuk.Label="" Vuk.Hierarchy1="Tienda" Vuk.Hierarchy2="Cofres")");
    EXPECT_EQ(Describe(app[1]),
              R"(interaction eventCategory="Interaccion" eventAction="Confirmar_Compra" eventLabel="Team")"
              R"( userType="Guest" guestId="g" userId="g" registeredUserId="" sessionId="" clientId="c" appVersion="v")"
              R"( ticks="639397512000000000" eventTime="2027-03-04T10:00:00.0000000Z" eventSequence="2" language="")"
              R"( hierarchy1="Tienda" hierarchy2="Cofres" hierarchy3="" screenName="Tienda_Cofres")");
}

TEST_F(AnalyticsTest, EventsBehindAClosedGateAreDroppedNotQueued) {
    // Both gates are closed at this point. If the event were queued, the telemetry would hold two
    // events once its gate opens, and not one.
    ReportScreenView(SCREENS::Splash);
    WebrequestManager::instance->QXBOKAnalytics = true;
    Outside().appServices.checking.outcome = Conduct::Fails;
    AppServicesManager::instance->Init();
    RunFor(1);
    ReportScreenView(SCREENS::Inicio);

    // The failed check leaves the second gate shut, while the telemetry goes on without it.
    EXPECT_TRUE(AppServicesManager::instance->failDependencies);
    EXPECT_THAT(Take(Outside().appServices.log), testing::IsEmpty());
    EXPECT_EQ(Take(Outside().telemetry).size(), 1U);
}

TEST_F(AnalyticsTest, SceneLoadsAreReportedOnlyWhenAskedForAndWhateverTheGates) {
    Scenes& scenes = Service<Scenes>();
    scenes.Register("Pitch", {[](Node&) {}});
    Take(Outside().appServices.log);
    // The gates stay closed throughout, and the flag alone decides. Unloading the scene makes the
    // second pass a real load again.
    for (const bool isAsked : {false, true}) {
        AppServicesManager::instance->autoSendOnChangeScene = isAsked;
        const auto load = scenes.LoadAdditive("Pitch");
        RunUntil([&load] { return load->isDone; });
        scenes.Unload("Pitch");
        RunFrames(1);
    }
    const auto events = Take(Outside().appServices.log);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(Describe(events[0]), "Scene - Pitch");
}

TEST_F(AnalyticsTest, ALogStaysWithinItsSizeAndTakesAnyBytes) {
    EventLog& log = Outside().gameEvents;
    // A text fills a quarter of the permitted size, and the rest of its event comes on top. Four
    // events are therefore too big for the log and three remain of the nine.
    const std::string text(EventLog::kMaxBytes / 4, 'x');
    // The byte 0xff is not valid UTF-8 and the line break could split an entry, yet the events
    // must still be readable afterwards.
    for (int i = 0; i < 9; ++i) log.Report("feedback", {{"feedback_text", text + "\xff\n"}});
    EXPECT_LE(std::filesystem::file_size(log.Path()), EventLog::kMaxBytes);
    EXPECT_EQ(Take(log).size(), 3U);
}

}  // namespace
}  // namespace kolbrix
