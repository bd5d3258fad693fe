// An encrypted save, as the fan-account server opens it and hands it back at the next login.
#include "Fuzz.h"
#include "engine/net/Crypto.h"
#include "platform/league/FanAccountServer.h"

namespace kolbrix {
namespace {

/// The server, with its fan signed in on one device.
class Account {
public:
    Account() {
        const std::string link = JsonView::Parse(server_.SignIn())["link"].Text();
        Require(!Post("sso-login", link.substr(link.find('?') + 1)).Failed(), "the fan signs in");
    }

    std::string Encrypt(std::string_view plain) const {
        const std::string iv(crypto::kAesBlockBytes, 'v');
        return crypto::ToHex(iv + crypto::AesEncrypt(plain, crypto::Sha256(server_.PassPhrase()), iv));
    }

    void Upload(std::string_view data) {
        const std::string before = server_.SavedGame();
        if (Post("game-data", "data=" + std::string(data)).Failed()) {
            Require(server_.SavedGame() == before, "a refused upload changes nothing");
            return;
        }
        // Searched for, not parsed: the answer lies two levels deeper than the upload, which may be at the limit.
        const std::string login = Post("login", "").body;
        Require(login.find(server_.SavedGame()) != std::string::npos, "an accepted upload comes back at login");
    }

private:
    HttpResponse Post(const std::string& operation, const std::string& form) {
        const std::string path = std::string(FanAccountServer::kBasePath) + "/user/" + operation;
        return server_.Handle({.method = HttpRequest::Method::Post, .body = "uuid=device&" + form}, {.path = path});
    }

    TemporaryFolder folder_;
    FanAccountServer server_{folder_.Path(), {}};
};

}  // namespace

void Fuzz(std::string_view input) {
    static Account account;
    // As the form's field, as the cipher text, and as what was encrypted.
    account.Upload(input);
    account.Upload(crypto::ToHex(input));
    account.Upload(account.Encrypt(input));
}

}  // namespace kolbrix
