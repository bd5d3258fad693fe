/*
 * Serves the league over TLS on a free loopback port, under a key and certificate made at
 * construction. The constructor starts the listening thread, waits until it runs, then writes the
 * certificate and the services file that names the port. An arriving request goes to Serve, which
 * records it and gets an answer from `intercept` or the league, and Reply turns that into the
 * response.
 */
#include "support/LoopbackLeague.h"

#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "platform/ServiceSettings.h"

namespace kolbrix {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Certificate SelfSigned(EVP_PKEY* key, const std::string& address) {
    constexpr long kHour = 3600;
    Certificate certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    // Valid from an hour ago to an hour ahead by the machine's clock, not the game's.
    X509_gmtime_adj(X509_getm_notBefore(made), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(made), kHour);
    X509_set_pubkey(made, key);
    X509_NAME* name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
    // Issuer and subject are the same and the key signs its own certificate, so a client can be
    // given this one as the authority to trust.
    X509_set_issuer_name(made, name);
    // A client checks the address it connects to against this entry. Made for another address, the
    // certificate fails that check on 127.0.0.1.
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
    X509_add_ext(made, names, -1);
    // Adding the extension made a copy, so this one is still ours to free.
    X509_EXTENSION_free(names);
    // Comes last, as the signature covers everything set above.
    X509_sign(made, key, EVP_sha256());
    return certificate;
}

void Reply(const HttpResponse& answer, httplib::Response& response) {
    response.status = answer.status;
    if (answer.transportError.empty()) {
        response.set_content(answer.body, "application/json");
        return;
    }
    // Announces the full length, sends half and gives up: of a body of 100 bytes the client gets
    // 50 and then a broken connection. The body is copied into the lambda because it is sent after
    // Reply has returned.
    response.set_content_provider(answer.body.size(), "application/json",
                                  [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

std::vector<std::string> DefaultConsents() {
    const auto ids = ServiceSettings().consentIds;
    return {ids.begin(), ids.end()};
}

}  // namespace

struct LoopbackLeague::Listener {
    explicit Listener(const std::string& address) : certificate(SelfSigned(key.get(), address)) {}

    // The order of these members matters: the certificate is signed with the key, and the server
    // is built from both.
    Key key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
    Certificate certificate;
    httplib::SSLServer server{certificate.get(), key.get()};
    std::thread thread;
};

LoopbackLeague::LoopbackLeague(const std::string& certifiedAddress)
    : listener_(std::make_unique<Listener>(certifiedAddress)), league(folder_.Path(), DefaultConsents()) {
    httplib::SSLServer& server = listener_->server;
    const auto serve = [this](const httplib::Request& arrived, std::string body, httplib::Response& response) {
        const auto method = arrived.method == "POST" ? HttpRequest::Method::Post : HttpRequest::Method::Get;
        Reply(Serve({method, Origin() + arrived.target, {arrived.headers.begin(), arrived.headers.end()}, body}),
              response);
    };
    server.Get(".*", [serve](const httplib::Request& arrived, httplib::Response& out) { serve(arrived, "", out); });
    // Read by hand: the library refuses to take in a form as large as a saved game.
    server.Post(".*",
                [serve](const httplib::Request& arrived, httplib::Response& out, const httplib::ContentReader& read) {
                    std::string body;
                    read([&body](const char* bytes, std::size_t count) { return !body.append(bytes, count).empty(); });
                    serve(arrived, body, out);
                });
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // Binding comes before the thread starts, so the port is known and `host_` is set by the time
    // a request makes `serve` call Origin.
    host_ = "127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    listener_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    // Closed at the end of the constructor, which completes the file before a game can be pointed
    // at it.
    const std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new_file(CaFile().c_str(), "w"), BIO_free);
    PEM_write_bio_X509(pem.get(), listener_->certificate.get());
    StateFile(ServicesFile())
        .Write({{"leagueApiHost", host_},
                {"leagueStorageHost", host_},
                {"fanAccountUrl", Origin() + "/fan"},
                {"savePassPhrase", league.fans.PassPhrase()},
                {"caFile", CaFile()}});
}

LoopbackLeague::~LoopbackLeague() {
    // Stopping makes the listening call return, so the join can finish. Both must happen before
    // the members go, since the handlers use the league and the mutex, and destroying a thread
    // that is not joined ends the process.
    listener_->server.stop();
    listener_->thread.join();
}

std::vector<HttpRequest> LoopbackLeague::TakeRequests() {
    const std::lock_guard lock(mutex_);
    return std::exchange(requests_, {});
}

HttpResponse LoopbackLeague::Serve(const HttpRequest& request) {
    // Held while the answer is made, so requests are handled one at a time. `intercept` must
    // therefore not call TakeRequests, which would wait for this same lock forever.
    const std::lock_guard lock(mutex_);
    // Recorded before it is answered, so requests that `intercept` answers or cuts off are listed
    // too.
    requests_.push_back(request);
    const auto intercepted = intercept ? intercept(request) : std::nullopt;
    return intercepted ? *intercepted : league.Handle(request);
}

}  // namespace kolbrix
