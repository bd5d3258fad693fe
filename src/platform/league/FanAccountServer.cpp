/*
 * Answers fan-account requests from state held in memory and mirrored in fans.json. Handle strips
 * the base path and passes the operation to Get or Post; changes to the stored state go through
 * Commit, which writes all of it and supplies the reply. Signing in takes two steps: SignIn issues
 * a pair of tokens inside a link, and SignOn later accepts that pair and links the device. The
 * session and the tokens are not written, so a restart ends them.
 */
#include "platform/league/FanAccountServer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/net/Crypto.h"
#include "platform/league/Answers.h"

namespace kolbrix {
namespace {

using Document = nlohmann::ordered_json;

std::string DrawPassPhrase() {
    constexpr std::size_t kLength = 32;
    constexpr int kLetters = 26;
    std::string phrase = crypto::RandomBytes(kLength);
    // The cast matters because char may be signed: byte 200 gives 200 % 26 = 18, an 's', but read
    // as -56 it would give -4 and a character before 'a'.
    for (char& letter : phrase) letter = static_cast<char>('a' + static_cast<unsigned char>(letter) % kLetters);
    return phrase;
}

/// An upload is the IV followed by the cipher text, all in hexadecimal.
JsonView OpenUpload(const std::string& upload, const std::string& passPhrase) {
    const std::string bytes = crypto::FromHex(upload).value_or("");
    // At least one byte must follow the IV. Bad hexadecimal has become an empty text and ends here
    // too, before substr could throw on it.
    if (bytes.size() <= crypto::kAesBlockBytes) return {};
    const auto plain = crypto::AesDecrypt(bytes.substr(crypto::kAesBlockBytes), crypto::Sha256(passPhrase),
                                          bytes.substr(0, crypto::kAesBlockBytes));
    return JsonView::Parse(plain.value_or(""));
}

HttpResponse Acknowledgement() {
    return JsonAnswer({{"ok", true}});
}

}  // namespace

FanAccountServer::FanAccountServer(const std::string& folder, std::vector<std::string> consentIds)
    : file_(folder + "/fans.json"), consentIds_(std::move(consentIds)), session_(NewToken()) {
    const JsonView state = file_.Read();
    passPhrase_ = state["passPhrase"].Text();
    fanId_ = state["fanId"].Text();
    linkedDevice_ = state["linkedDevice"].Text();
    savedGame_ = state["savedGame"].Text();
    consented_ = state["consented"].Text();
    // A stored phrase marks an existing account. Otherwise phrase and fan id are drawn once and
    // written at once, so that later starts find the same ones.
    if (!passPhrase_.empty()) return;
    passPhrase_ = DrawPassPhrase();
    fanId_ = crypto::NewGuid();
    Commit();
}

HttpResponse FanAccountServer::Handle(const HttpRequest& request, const url::Parts& address) {
    // The caller must have matched kBasePath already, since its length is cut off without a look
    // at the text.
    const std::string operation = address.path.substr(kBasePath.size());
    if (request.method == HttpRequest::Method::Post) return Post(operation, request);
    // Cuts the operation off the request's own URL, so that links in the answer lead back to the
    // host the client used: one ending in "/fan/config/url" is cut to end in "/fan".
    return Get(operation, request.url.substr(0, request.url.rfind(operation)));
}

std::string FanAccountServer::SignIn() {
    accessToken_ = NewToken();
    refreshToken_ = NewToken();
    const auto link = fmt::format("kolbrix://sign-on?access_token={}&refresh_token={}", accessToken_, refreshToken_);
    return WriteJson({{"link", link}, {"scheme", "kolbrix"}});
}

HttpResponse FanAccountServer::Get(const std::string& operation, const std::string& baseUrl) const {
    if (operation == "/config/url") return JsonAnswer({{"link", baseUrl}, {"obsolete", verdict}, {"store_url", ""}});
    if (operation == "/config") return JsonAnswer({{"config", {{"sso_url", baseUrl + "/sign-on"}}}});
    if (operation == "/user/consent") return ListConsents();
    return Refusal(HttpResponse::kNotFound, "No such operation");
}

HttpResponse FanAccountServer::Post(const std::string& operation, const HttpRequest& request) {
    const NamedTexts form = url::DecodeForm(request.body);
    const std::string device = FindValue(form, "uuid");
    // Must come before the operations: with nobody signed in `linkedDevice_` is empty, and an
    // empty device would compare equal to it and pass as linked.
    if (device.empty()) return Refusal(HttpResponse::kBadRequest, "No device");

    if (operation == "/user/login") return Login(device);
    if (operation == "/user/sso-login") return SignOn(form);
    if (operation == "/user/game-data") {
        // Guests upload too, but have no account to keep the game in.
        return device == linkedDevice_ ? StoreGame(FindValue(form, "data")) : Acknowledgement();
    }
    if (operation == "/user/consent") {
        consented_ = FindValue(form, "consented_ids");
        return Commit();
    }
    if (operation == "/user/logout") {
        // Another device's logout leaves the link as it is, but is acknowledged all the same.
        if (device == linkedDevice_) linkedDevice_.clear();
        return Commit();
    }
    return Refusal(HttpResponse::kNotFound, "No such operation");
}

HttpResponse FanAccountServer::SignOn(const NamedTexts& form) {
    // Until SignIn has run both tokens are empty, and a form that lacks them would match without
    // the first test.
    const bool issuedHere = !accessToken_.empty() && FindValue(form, "access_token") == accessToken_ &&
                            FindValue(form, "refresh_token") == refreshToken_;
    if (!issuedHere) return Refusal(HttpResponse::kUnauthorized, "Bad tokens");
    // Makes the pair good for one login. It is spent even if the write below fails, and the fan
    // must then sign in again.
    accessToken_.clear();
    linkedDevice_ = FindValue(form, "uuid");
    const HttpResponse stored = Commit();
    return stored.Failed() ? stored : Login(linkedDevice_);
}

HttpResponse FanAccountServer::Login(const std::string& device) const {
    if (device != linkedDevice_) return Refusal(HttpResponse::kBadRequest, "User not linked");
    // Document::parse throws on text that is not JSON, so JsonView tries it first. With no saved
    // game the client gets an empty object.
    const Document game = JsonView::Parse(savedGame_).IsObject() ? Document::parse(savedGame_) : Document::object();
    // The user id is the fan id up to its first dash, or all of it if there is none.
    const std::string userId = fanId_.substr(0, fanId_.find('-'));
    return JsonAnswer({{"user", {{"id", userId}, {"fan_id", fanId_}, {"game_data", game}}}, {"session", session_}});
}

HttpResponse FanAccountServer::StoreGame(const std::string& upload) {
    const JsonView game = OpenUpload(upload, passPhrase_);
    // Covers bad hexadecimal, a failed decryption and plain text that is no object. The earlier
    // save stays untouched in each case.
    if (!game.IsObject()) return Refusal(HttpResponse::kBadRequest, "Unreadable game data");
    savedGame_ = game.Dump();
    return Commit();
}

HttpResponse FanAccountServer::ListConsents() const {
    Document consents = Document::array();
    for (const std::string& id : consentIds_) {
        // The added commas make ids match whole: in "profiling,club-sharing" the id "club-sharing"
        // is found, but "club" would not be.
        const bool isGiven = ("," + consented_ + ",").find("," + id + ",") != std::string::npos;
        consents.push_back({{"id", id}, {"consent", isGiven}});
    }
    return JsonAnswer({{"Users", consents}});
}

HttpResponse FanAccountServer::Commit() const {
    const bool stored = file_.Write({{"passPhrase", passPhrase_},
                                     {"fanId", fanId_},
                                     {"linkedDevice", linkedDevice_},
                                     {"savedGame", savedGame_},
                                     {"consented", consented_}});
    return stored ? Acknowledgement() : Refusal(HttpResponse::kServerError, "Cannot store the account");
}

}  // namespace kolbrix
