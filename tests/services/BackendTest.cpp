/*
 * Drives the web client through a guest's start-up and checks both the requests that reach a
 * loopback server and the state left in the client. The helpers chain in the order the start-up
 * needs: token, registration, policy state, then the policy's version, text and acceptance, and &&
 * stops the chain at the first call without an answer. QXBOK is the signal they share: a call that
 * is given up on leaves it false, which ends the wait.
 */
#include "services/LeagueTest.h"
#include "services/backend/QXBConstants.h"
#include "services/backend/WebrequestManager.h"

namespace kolbrix {
namespace {

using Client = WebrequestManager;

class BackendTest : public LeagueTest {
protected:
    static Client& Web() { return *Client::instance; }

    /// Makes a call and waits as the start-up does. True when its answer came.
    bool Call(void (Client::*call)(), bool Client::*answered) {
        (Web().*call)();
        // Either the answer or a lowered QXBOK ends the wait, so the flag alone tells the two
        // apart. The call itself has to clear it: a second FetchToken after a good one can come
        // out false only if GetAppToken resets tokenResponse.
        RunUntil([answered] { return Web().*answered || !Web().QXBOK; });
        return Web().*answered;
    }

    bool FetchToken() {
        // A failed call leaves this false, and Call would then stop waiting at once, so it is
        // raised again before the first request.
        Web().QXBOK = true;
        Web().currentLanguageCode = "pt-br";
        Web().currentCountryCode = "br";
        Web().GuestId = Stored().GetString("GUEST_ID");
        return Call(&Client::GetAppToken, &Client::tokenResponse);
    }
    bool Register() { return Call(&Client::RegisterNewGuest, &Client::registerGuestResponse); }
    bool AskPolicyState() { return Call(&Client::GetPrivacyPolicy, &Client::getPrivacyPolicyResponse); }
    bool AcceptPolicy() {
        return Call(&Client::FetchPrivacyPolicyVersion, &Client::fetchPrivacyPolicyVersionResponse) &&
               Call(&Client::FetchPrivacyPolicy, &Client::fetchPrivacyPolicyResponse) &&
               Call(&Client::AcceptLegalConditions, &Client::linkGuestUserToAppResponse);
    }
    bool OnboardNewGuest() { return FetchToken() && Register() && AskPolicyState() && AcceptPolicy(); }
};

TEST_F(BackendTest, ANewGuestRegistersAndAcceptsThePolicy) {
    server.league.backend.policyMajor = 7;
    server.league.backend.policyMinor = 2;
    Platform::Get().device.appVersion = "9.9";
    ASSERT_TRUE(OnboardNewGuest());

    const std::string guest = "/api/v1/guests/" + Web().GuestId;
    // Left without its closing brace, because two requests share this beginning: the first closes
    // it at once, the one sent on acceptance goes on with the policy and the user's actions.
    const std::string registration =
        R"(POST /api/v2/guests?idClient={client}&defaultUser=False )"
        R"({"Guest":{"GuestExternalIdentities":[],"Language":"pt-br","Country":"br"},"Consents":[])";
    const auto requests = server.TakeRequests();
    EXPECT_EQ(Lines(requests), (Texts{"GET /pro/access_tokens/kolbrix_qxb.json", registration + "}",
                                      "GET " + guest + "/policies?clientId={client}&policyName=PrivacyPolicy",
                                      "GET /api/v1/resources/{client}?resourceFileType=PrivacyPolicy",
                                      "GET /api/v1/policies/{client}?language=pt-br",
                                      registration + R"(,"Policy":{"MajorVersionAccepted":7,"MinorVersionAccepted":2,)"
                                                     R"("AcceptanceDate":"2027-03-04T00:00:00.0000000+00:00"},)"
                                                     R"("UserActions":[{"ActionId":"APP_Kolbrix-Android_OPEN_APP"}]})",
                                      "POST " + guest + "/Apps/{client}/{device} " +
                                          R"({"EnablePushNotifications":false,"Type":3,"PlatformVersion":"9.9"})"}));
    EXPECT_EQ(FindValue(requests[0].headers, "Accept"), "text/html; charset=UTF-8");
    EXPECT_EQ(FindValue(requests[0].headers, "Authorization"), "");
    for (std::size_t i = 1; i < requests.size(); ++i) {
        EXPECT_EQ(FindValue(requests[i].headers, "Authorization"), "Bearer " + Web().tokenData.access_token);
        EXPECT_EQ(FindValue(requests[i].headers, "Content-Type"), "application/json");
    }
    EXPECT_EQ(Web().policyResult, "");
    EXPECT_EQ(Stored().GetString("GUEST_ID").size(), 36U);
    EXPECT_EQ(Stored().GetString("AVID").size(), 36U);
    EXPECT_THAT(Web().privacyPolicyData.PolicyBody, testing::HasSubstr("progress & your"));
    EXPECT_EQ(Web().privacyPolicyData.PolicyContent, Web().privacyPolicyData.PolicyBody);
}

TEST_F(BackendTest, AReturningGuestIsCurrentUntilThePolicyChangesAndReportsOpeningTheApp) {
    ASSERT_TRUE(OnboardNewGuest());
    Restart();
    ASSERT_TRUE(FetchToken() && AskPolicyState());
    EXPECT_TRUE(Web().privacyPolicyResponseModel.IsActualVersion);

    server.TakeRequests();
    // The id becomes one segment of the path, so its slash, space and question mark must arrive as
    // %2F, %20 and %3F; left bare, the question mark would begin the query.
    Web().GuestId = "../a b?c";
    Web().QXBOKAnalytics = true;
    engine->appPause.Cast(false);
    RunUntil([] { return !Take(Outside().telemetry).empty(); });
    EXPECT_EQ(Lines(server.TakeRequests()),
              Texts{"POST /api/v1/guests/..%2Fa%20b%3Fc/useractions "
                    R"({"ClientId":"{client}","ActionId":"APP_Kolbrix-Android_OPEN_APP"})"});

    ++server.league.backend.policyMajor;
    Restart();
    ASSERT_TRUE(FetchToken() && AskPolicyState());
    EXPECT_FALSE(Web().privacyPolicyResponseModel.IsActualVersion);
}

TEST_F(BackendTest, AGetIsTriedFourTimesAndAPostOnce) {
    int refusalsLeft = 3;
    server.intercept = [&](const HttpRequest&) {
        // Refuses at 3, 2 and 1 and lets the fourth request through to the league, which is why
        // four are recorded.
        return refusalsLeft-- > 0 ? std::optional(HttpResponse{404}) : std::nullopt;
    };
    EXPECT_TRUE(FetchToken());
    EXPECT_EQ(Web().numTrys, 0);
    EXPECT_EQ(server.TakeRequests().size(), 4U);

    Answer("", {500});
    // A get can be repeated without harm, but a post that is sent again might be carried out
    // twice, so one failure ends it.
    EXPECT_FALSE(Register());
    EXPECT_EQ(server.TakeRequests().size(), 1U);
    EXPECT_FALSE(FetchToken());
    EXPECT_EQ(server.TakeRequests().size(), 4U);

    // A post with nothing to say still sends one byte.
    server.intercept = {};
    int answers = 0;
    Web().StartRoutine(Web().SendRequest(server.Origin() + "/api/v1/guests/g/useractions", "",
                                         [&answers](bool, const std::string&) { ++answers; }));
    RunUntil([&answers] { return answers > 0; });
    const auto posts = server.TakeRequests();
    ASSERT_EQ(posts.size(), 1U);
    // Built by length, since a plain "\0" literal would be read as a C string of no characters.
    EXPECT_EQ(posts[0].body, std::string(1, '\0'));
    EXPECT_EQ(answers, 1);
}

TEST_F(BackendTest, NonsenseAtAnyStepEndsTheOnboardingCleanlyAndNeverBecomesTheGuestId) {
    for (const char* step : {"access_tokens", "v2/guests", "/policies?", "resources", "v1/policies", "/Apps/"}) {
        for (const char* nonsense :
             {"", "<html>Hello</html>", "[1,", R"({"access_token":7,"Major":[],"PolicyBody":1})"}) {
            SCOPED_TRACE(std::string(step) + " " + nonsense);
            Restart();
            Stored().SetString("GUEST_ID", "kept");
            Answer(step, {200, nonsense});
            // Success and QXBOK must agree: a chain that stops has lowered it, and one that
            // reaches the end has not. Which of the two happens is left open.
            EXPECT_EQ(OnboardNewGuest(), Web().QXBOK);
            EXPECT_THAT(Stored().GetString("GUEST_ID"), testing::MatchesRegex("kept|[-0-9a-f]{36}"));
        }
    }
}

TEST_F(BackendTest, AServerThatStallsIsGivenUpOn) {
    // Without a services file the requests go to the simulated HTTP service, whose delays pass in
    // game time. The restart is what applies the change.
    servicesFile.clear();
    Restart();
    ASSERT_TRUE(FetchToken());
    // The answer would take 12 seconds, past the 10 that the client waits. Set once the token is
    // there, so that the registration is the first to stall.
    Outside().http.conduct = [](const HttpRequest&) { return Conduct{Conduct::Works, 12}; };
    double began = Time::Now();
    EXPECT_FALSE(Register());
    EXPECT_NEAR(Time::Now() - began, 1 + 10, 0.2);
    began = Time::Now();
    EXPECT_FALSE(FetchToken());
    // Four tries of 10 seconds and three pauses of one second make 43, which stays under the 60
    // that RunUntil allows.
    EXPECT_NEAR(Time::Now() - began, 4 * 10 + 3, 0.5);
}

TEST(QXBConstants, UnknownCulturesBecomeAmericanEnglish) {
    for (const char* known : {"es-es", "pl-br"}) EXPECT_EQ(QXBConstants::GetValidLanguageCode(known), known);
    for (const char* unknown : {"ca-es", "zh-cn", ""}) EXPECT_EQ(QXBConstants::GetValidLanguageCode(unknown), "en-us");
    EXPECT_EQ(QXBConstants::GetValidCountryCode("pt-br"), "br");
}

}  // namespace
}  // namespace kolbrix
