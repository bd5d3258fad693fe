// The settings, the league's apps and the two legal panels.
#include "core/GameManager.h"
#include "engine/text/Localization.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"
#include "services/account/SaveSync.h"
#include "services/account/Services.h"
#include "services/analytics/PersistentDataObject.h"
#include "services/backend/WebrequestManager.h"
#include "support/Chests.h"
#include "support/HomeTest.h"
#include "ui/account/PanelLegalConditions.h"
#include "ui/account/PanelPrivacyPolicy.h"
#include "ui/settings/PanelSettings.h"

namespace kolbrix {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// Adds readers for what the game hands to the outside: the links it opened, and the last analytics
// action with its running number. They look up the current instance at every call, so they can be
// used after a relaunch too.
class SettingsTest : public HomeTest {
protected:
    static const std::vector<std::string>& Opened() { return Platform::Get().standIns.links.opened; }
    static const ServiceSettings& Outside() { return Platform::Get().settings; }
    static int EventSequence() { return PersistentDataObject::instance->GetInt(INT_PARAMS::eventSequence); }
    static std::string LastAction() { return PersistentDataObject::instance->GetString(STRING_PARAMS::action); }

    void OpenSettings() {
        Tap("settingsButton");
        Wait(0.5);
    }

    std::string ConsentRows() {
        std::string rows;
        // A space follows each label, so an expected text ends in a space too. It checks the
        // number of rows along with their state.
        for (const Driver::UiNode& label : game->FindAll("consentTexts")) rows += label.text + " ";
        return rows;
    }
};

TEST_F(SettingsTest, SoundAndLanguageLastOverARestartAndTheLinksOpen) {
    options.engine.locale = "en-US";
    // The name has a space, an ampersand and a plus sign because they would break or change the
    // mail link if they were not escaped; they must come out as %20, %26 and %2B.
    LaunchHome([] { Profile().customPlayer.Name = "Ana & Bo+"; });
    OpenSettings();
    for (const char* button : {"helpButton", "privacyButton", "legalButton", "deleteAccountButton"}) Tap(button);
    EXPECT_THAT(Opened(), ElementsAre("mailto:support@example.com?subject=Support%20from%20Kolbrix%20Corvana"
                                      "&body=My%20ID%3A%20Ana%20%26%20Bo%2B",
                                      Outside().privacyUrl, Outside().legalUrl, Outside().deleteAccountUrl));
    Tap("musicButton");
    // Five taps go round the four languages and one step further, which covers the wrap and leaves
    // Español as the choice to be kept.
    for (const char* language : {"Español", "Français", "Português", "English", "Español"}) {
        Tap("languageButton");
        EXPECT_EQ(TextOf("labLanguage"), language);
    }

    LaunchHome();
    OpenSettings();
    // Music was tapped once and sound not at all. The locale option is still en-US, so Español can
    // come only from the saved choice.
    EXPECT_EQ(TextOf("labMusic") + TextOf("labSound") + TextOf("labLanguage"), "OffOnEspañol");
}

TEST_F(SettingsTest, AfterASignOnItOffersToSignOutAndKeepsConsentsWithTheAccount) {
    LaunchHome();
    OpenSettings();
    Shot("settings");
    EXPECT_FALSE(IsShown("cerrarSesionButton"));
    Tap("iniciarSesionButton");
    Tap("SignOnSheet/signIn");
    ASSERT_TRUE(WaitFor("panelRegalo"));
    EXPECT_FALSE(PanelSettings::IsIntantiate());
    // The gift's chest opens once the dialog is collected.
    Wait(1);
    Tap("panelRegalo/collectButton");
    ASSERT_TRUE(CollectChest(*game));

    LaunchHome();
    OpenSettings();
    EXPECT_FALSE(IsShown("iniciarSesionButton"));
    // Row 1 is tapped twice and ends where it began, so rows 0 and 2 are on and rows 1 and 3 are
    // off. Both lists keep the order of the rows.
    for (const int row : {0, 1, 2, 1}) Tap("consentButton", row);
    EXPECT_EQ(PanelSettings::instance->consentedList, "league-news,profiling");
    EXPECT_EQ(PanelSettings::instance->notConsentedList, "partner-offers,club-sharing");
    Wait(0.5);

    LaunchHome();
    OpenSettings();
    EXPECT_EQ(ConsentRows(), "On Off On Off ");
    Shot("settings-signed-in");
}

// Each tap that leaves things as they were says why, and the box goes at its button.
TEST_F(SettingsTest, ASignInWithNoPageAndASignOutBeforeTheServerHasTheSaveEachSayWhyNothingHappened) {
    // The text passed in is the localisation key, and the message is compared with its
    // translation. A failed ASSERT in here leaves the lambda and not the test.
    const auto expectMessage = [this](const char* text, const std::string& shot) {
        ASSERT_TRUE(WaitFor("PanelCustomMessage/dialog", 3)) << text;
        EXPECT_EQ(TextOf("PanelCustomMessage/message"), Tr(text));
        Shot(shot);
        Tap("PanelCustomMessage/okButton");
        Wait(0.5);
        EXPECT_FALSE(IsShown("PanelCustomMessage/dialog"));
    };
    LaunchHome();
    // Cleared once the home is up. The relaunch further down has a page to sign in with again,
    // which the second half depends on.
    Services::instance->urlSSO.clear();
    OpenSettings();
    Tap("iniciarSesionButton");
    expectMessage("SignInUnavailableText", "sign-in-no-page");
    EXPECT_FALSE(IsShown("SignOnSheet"));

    LaunchHome();
    OpenSettings();
    Tap("iniciarSesionButton");
    Tap("SignOnSheet/signIn");
    ASSERT_TRUE(WaitFor("panelRegalo"));
    Wait(1);
    Tap("panelRegalo/collectButton");
    ASSERT_TRUE(CollectChest(*game));
    LaunchHome();
    // Fails only the requests whose address contains game-data, so the save cannot be confirmed
    // while other requests still work. It is set after the relaunch, when the sign-on and its gift
    // are done.
    Platform::Get().standIns.http.conduct = [](const HttpRequest& request) {
        const bool isUpload = request.url.find("game-data") != std::string::npos;
        return Conduct{isUpload ? Conduct::Fails : Conduct::Works};
    };
    // A changed amount of gold gives the game a new save to upload. The assertion below makes sure
    // the save is still unconfirmed when the sign-out is tried, or the refusal would prove
    // nothing.
    Profile().SetGold(Profile().gold() + 1);
    Profile().Save();
    Wait(1);
    ASSERT_TRUE(SaveSync::IsUnconfirmed());
    OpenSettings();
    Tap("cerrarSesionButton");
    expectMessage("SignOutWaitText", "sign-out-refused");
    EXPECT_FALSE(game->engine.quitRequested);
    EXPECT_TRUE(Services::instance->registrado);
}

TEST_F(SettingsTest, AConsentListLongerThanTheRowsIsCutShortAndNothingIsSentBack) {
    LaunchHome();
    int posts = 0;
    // The six entries are more than the four rows. The entries 7 and {} carry no consent and read
    // as Off, the fourth gives On, and the last two are dropped. Counting the posts shows that
    // displaying a shortened list does not write it back over the player's consents.
    Platform::Get().standIns.http.server = [&](const HttpRequest& request) {
        posts += request.method == HttpRequest::Method::Post && request.url.ends_with("consent") ? 1 : 0;
        return HttpResponse{200, R"({"Users":[{"consent":true},7,{},{"consent":true},{"consent":true},{}]})"};
    };
    OpenSettings();
    EXPECT_EQ(ConsentRows(), "On Off Off On ");
    EXPECT_EQ(posts, 0);
}

TEST_F(SettingsTest, EachOfTheLeaguesAppsReportsItselfOnceAndOpensItsLink) {
    LaunchHome();
    Tap("corvanaButton");
    Wait(1);
    Shot("league-apps");
    int number = 0;
    // The names must stand in the order of the numbered buttons, as the number is counted up
    // beside them. The running number is read before each tap, so an app that reported twice would
    // fail.
    for (const char* app : {"CorvanaApp", "CorvanaLexaro", "CorvanaTrivia", "Pulsemark", "Quarn", "Quorvel"}) {
        const int before = EventSequence();
        Tap("PanelCorvanaApps/app" + std::to_string(++number));
        EXPECT_EQ(LastAction(), std::string("Descargar_") + app);
        EXPECT_EQ(EventSequence(), before + 1);
    }
    EXPECT_THAT(Opened(), testing::ElementsAreArray(Outside().leagueAppUrls));
}

TEST_F(SettingsTest, TheLegalPanelsTakeTheirAnswers) {
    LaunchHome();
    WebrequestManager& backend = *WebrequestManager::instance;
    PanelPrivacyPolicy::instance->Show(0);
    Wait(0.5);
    Shot("privacy-policy");
    EXPECT_FALSE(CanTap("PanelPrivacyPolicy/playButton"));
    // The play button cannot be tapped at first, so it comes last, after the check on the terms.
    for (const char* control : {"privacyButton", "termsButton", "termsCheck", "PanelPrivacyPolicy/playButton"})
        Tap(control);
    EXPECT_THAT(Opened(), ElementsAre(EndsWith("/informacion-legal/legal-kolbrix/politicas-privacidad"),
                                      EndsWith("/informacion-legal/legal-kolbrix")));
    EXPECT_TRUE(backend.waitingAcceptPrivacyPolicyResponse);

    // Added before the panel is shown, which takes its text from this list. emplace_back returns
    // the new element, so the title is set in place.
    backend.globalConsents.emplace_back().Title = "The league may write to me";
    PanelLegalConditions::instance->Show(0);
    Wait(1);
    Shot("legal-conditions");
    EXPECT_EQ(TextOf("consentText"), "The league may write to me");
    Tap("acceptButton");
    Wait(1);
    EXPECT_EQ(LastAction(), "Perfilado");
    EXPECT_FALSE(IsShown("PanelLegalConditions") || IsShown("PanelPrivacyPolicy"));

    // The strong tags become b tags. The malformed p tag, with a second opening bracket inside, is
    // removed as one piece up to its closing bracket. The comparison signs around the line break
    // are not a tag and stay as text.
    EXPECT_EQ(PanelPrivacyPolicy::PlainPolicy("A<strong>B</strong><p a<b>C</p> 1<2\n3>2"), "A<b>B</b>C 1<2\n3>2");
}

}  // namespace
}  // namespace kolbrix
