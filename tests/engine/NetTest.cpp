/*
 * Exercises the HTTPS client against servers on the loopback interface, and the crypto, URL, HTML
 * and JSON helpers against fixed input. Most client tests go through Fetch, which builds a client
 * for one request, polls until the call is done and hands back its response; the servers log what
 * reached them, so a test can tell a request refused before sending from one refused by the
 * answer. The other tests share no state and pin down how bad input is turned away: as nullopt, as
 * false, or as a document that does not exist.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/net/Crypto.h"
#include "engine/net/CurlClient.h"
#include "engine/net/Html.h"
#include "engine/net/JsonView.h"
#include "engine/net/Url.h"
#include "support/LoopbackLeague.h"

namespace kolbrix {
namespace {

using namespace std::chrono_literals;

HttpResponse Fetch(const std::string& caFile, HttpRequest request) {
    // The client counts its open calls in this variable, so it is declared first and outlives the
    // client.
    int underWay = 0;
    CurlClient client(caFile, underWay);
    const auto call = client.Send(std::move(request));
    EXPECT_FALSE(call->isDone);
    EXPECT_EQ(underWay, 1);
    // Even a request that is bound to be refused is still open when Send returns, so its failure
    // too is learned only by polling. The sleep keeps the loop from spinning.
    while (!call->isDone) {
        std::this_thread::sleep_for(1ms);
        client.Poll(0);
    }
    EXPECT_EQ(underWay, 0);
    return call->response;
}

TEST(CurlClient, SpeaksOnlyToAServerThatProvesWhoItIs) {
    LoopbackLeague server;
    LoopbackLeague impostor("10.9.8.7");
    const std::string address = server.Origin() + "/fan/config";
    EXPECT_FALSE(Fetch(server.CaFile(), {.url = address}).Failed());
    // Empties the log of the one accepted request, so that the checks at the end speak only of the
    // refused ones.
    server.TakeRequests();

    EXPECT_TRUE(Fetch("", {.url = address}).Failed()) << "unknown authority";
    // The client is given the impostor's own authority here, which leaves the name as the only
    // ground for refusal.
    EXPECT_TRUE(Fetch(impostor.CaFile(), {.url = impostor.Origin() + "/fan/config"}).Failed()) << "another's name";
    EXPECT_TRUE(Fetch(server.CaFile(), {.url = "file://" + server.CaFile()}).Failed());
    // Sent as it stands, the line break in this value would start a second header, x-admin.
    EXPECT_TRUE(Fetch(server.CaFile(), {.url = address, .headers = {{"x-session", "a\r\nx-admin: 1"}}}).Failed());
    EXPECT_TRUE(server.TakeRequests().empty());
    EXPECT_TRUE(impostor.TakeRequests().empty());
}

TEST(CurlClient, AnAnswerThatIsHugeCutOffOrLateFails) {
    LoopbackLeague server;
    server.intercept = [](const HttpRequest& request) -> HttpResponse {
        // One byte over the limit, so the limit itself is not tested as a failure.
        if (request.url.ends_with("huge")) return {200, std::string(HttpClient::kMaxAnswerBytes + 1, ' ')};
        if (request.url.ends_with("cut")) return {200, "0123456789", "cut off"};
        // Reached by "/late" only: 0.6 s of silence against the request's limit of 0.4 s.
        std::this_thread::sleep_for(600ms);
        return {200, "late"};
    };
    for (const std::string path : {"/huge", "/cut", "/late"}) {
        const auto response = Fetch(server.CaFile(), {.url = server.Origin() + path, .timeLimit = 0.4F});
        EXPECT_TRUE(response.Failed()) << path;
        // The ten bytes that came before the cut must not be handed on either.
        EXPECT_EQ(response.body, "") << path;
    }
}

TEST(CurlClient, DroppingACallCancelsIt) {
    int underWay = 0;
    CurlClient client("", underWay);
    // Resetting the returned handle drops the call before it was ever polled; the counter must
    // still come back to zero.
    client.Send({.url = "https://127.0.0.1:1/"}).reset();
    client.Poll(0);
    EXPECT_EQ(underWay, 0);
}

TEST(Crypto, MatchesPublishedVectors) {
    using namespace crypto;
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // NIST SP 800-38A, F.2.5, followed by a block of padding.
    const std::string key = *FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = *FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = *FromHex("6bc1bee22e409f96e93d7e117393172a");
    const std::string cipher = AesEncrypt(plain, key, iv);
    // The plain text fills one 16-byte block exactly, so padding adds a whole second block: 32 hex
    // digits to match the vector and 32 more of any value.
    EXPECT_THAT(ToHex(cipher), testing::MatchesRegex("f58c4c04d6e5f1ba779eabfb5f7bfbd6.{32}"));
    EXPECT_EQ(AesDecrypt(cipher, key, iv), plain);
    // 31 bytes are no whole number of blocks.
    EXPECT_EQ(AesDecrypt(cipher.substr(1), key, iv), std::nullopt);

    EXPECT_EQ(FromBase64("Zm9v\nYg=="), "foob");
    // Five characters leave one over, whose six bits make no byte, and "-" belongs to the URL-safe
    // alphabet, which is not accepted.
    for (const char* bad : {"Zm9vY", "not base64!", "Zm9v-Zm9v"}) EXPECT_EQ(FromBase64(bad), std::nullopt) << bad;
    for (const char* bad : {"abc", "zz"}) EXPECT_EQ(FromHex(bad), std::nullopt) << bad;
}

TEST(Url, FormsSurviveTheTripAndOnlyHttpsIsHttps) {
    const NamedTexts fields{{"a b", "x&y=z+é"}, {"empty", ""}};
    EXPECT_EQ(url::EncodeForm(fields), "a%20b=x%26y%3Dz%2B%C3%A9&empty=");
    EXPECT_EQ(url::DecodeForm(url::EncodeForm(fields)), fields);
    EXPECT_TRUE(url::IsHttps("https://host:8443/path"));
    for (const char* bad : {"", "host/path", "http://host", "https://", "javascript:https://x", "https://a b/"}) {
        EXPECT_FALSE(url::IsHttps(bad)) << bad;
    }
}

TEST(Html, DecodesReferencesOnceAndLeavesTheRest) {
    // "&amp;lt;" turns into "&lt;" and stays so, since the output is not decoded again. Zero and
    // the surrogate D800 are no characters to write, so their references remain as text.
    EXPECT_EQ(DecodeHtmlEntities("<b>&lt;&eacute;&#241;&#x20AC;&amp;lt;</b> R&D &nope; &#0; &#xD800; &"),
              "<b><éñ€&lt;</b> R&D &nope; &#0; &#xD800; &");
}

TEST(JsonView, RefusesDocumentsThatWouldCrashOrHoldUpAFrame) {
    std::string wide = "{";
    for (int i = 0; i < 50'000; ++i) wide += "\"" + std::to_string(i) + "\":0,";
    // The wide object is well formed, with 50,001 different keys, so only its size can be the
    // reason to refuse it. 1e999 is beyond what a double holds.
    for (const std::string& text : {std::string(200'000, '[') + std::string(200'000, ']'), wide + "\"z\":0}",
                                    std::string("{\"a\":1e999}"), std::string("{\"a\":")}) {
        EXPECT_FALSE(JsonView::Parse(text).Exists()) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace kolbrix
