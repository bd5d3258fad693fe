/*
 * Runs HTTPS requests on one libcurl multi handle without blocking the frame. Send wraps each
 * request in a Transfer, which sets up its own easy handle and joins the multi handle; Poll moves
 * all of them on, marks the finished ones and hands their answers over. The caller holds the
 * HttpCall and the Transfer only a weak pointer to it, so dropping the call ends the transfer at
 * the next Poll. Failures during set-up take the same way out and are also delivered by Poll.
 */
#include "engine/net/CurlClient.h"

#include <algorithm>

#include <curl/curl.h>

namespace kolbrix {
namespace {

/// Header values come from servers (tokens); a line break in one would forge further headers.
bool HasLineBreak(const NamedTexts& headers) {
    // The explicit length keeps the zero byte in the set; without it the view would end before it.
    constexpr std::string_view kBreaks("\r\n\0", 3);
    return std::ranges::any_of(
        headers, [&](const auto& header) { return header.second.find_first_of(kBreaks) != std::string::npos; });
}

}  // namespace

/// One request's libcurl handle, attached to the client's multi handle for as long as it lives.
class CurlClient::Transfer {
public:
    Transfer(CurlClient& client, HttpRequest request, std::weak_ptr<HttpCall> call)
        : client_(client), request_(std::move(request)), call_(std::move(call)), easy_(curl_easy_init()) {
        // Raised before anything can fail, because the destructor lowers it in every case.
        ++client_.underWay_;
        if (!easy_ || HasLineBreak(request_.headers)) {
            // Only recorded here, so that the caller learns of it from Poll like any other
            // failure.
            Finish(CURLE_BAD_FUNCTION_ARGUMENT);
            return;
        }
        SetSecurity();
        SetMessage();
        if (curl_multi_add_handle(client_.multi_, easy_) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up, and the header list must
        // outlast the handle's use of it, as libcurl does not copy the list.
        curl_multi_remove_handle(client_.multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
        --client_.underWay_;
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void Finish(CURLcode result) {
        finished_ = true;
        if (result != CURLE_OK) {
            // Replaces the whole response, so a partly received body is dropped and the status is
            // 0.
            response_ = {.transportError = curl_easy_strerror(result)};
            return;
        }
        // CURLE_OK means that an answer came, whatever its status; a 404 gets here too.
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
    }

    /// Hands a finished answer to the caller. True when the transfer is of no further use.
    bool Deliver() {
        const auto call = call_.lock();
        if (call && finished_) *call = {.isDone = true, .response = std::move(response_)};
        // An expired pointer means that nobody waits any more, and the transfer can go unfinished.
        return !call || finished_;
    }

private:
    void SetSecurity() {
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        // An id of ".." must not climb out of its place in the path.
        curl_easy_setopt(easy_, CURLOPT_PATH_AS_IS, 1L);
        if (client_.caFile_.empty()) return;
        curl_easy_setopt(easy_, CURLOPT_CAINFO, client_.caFile_.c_str());
        // Without this, libcurl's built-in certificate directory could still add authorities to
        // those in the file.
        curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
    }

    void SetMessage() {
        constexpr float kMillisecondsPerSecond = 1000;
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeLimit * kMillisecondsPerSecond));
        // Otherwise giving up on a slow name look-up waits for it, in the middle of a frame.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        // Poll finds its way back from a handle to the Transfer through this pointer. It stays
        // valid while `transfers_` grows, since the vector holds pointers and not the objects.
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        if (request_.method == HttpRequest::Method::Post) {
            // libcurl keeps this pointer without copying, so the body has to stay in `request_`
            // until the transfer ends. The explicit size lets it contain zero bytes.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
        }
        for (const auto& [name, value] : request_.headers) {
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        }
        // Spares large uploads a round trip.
        headers_ = curl_slist_append(headers_, "Expect:");
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->response_.body;
        // Makes libcurl abort with a write error, which Finish turns into the transport error. A
        // body of exactly 1,048,576 bytes still passes.
        if (body.size() + count > kMaxAnswerBytes) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    CurlClient& client_;
    HttpRequest request_;
    std::weak_ptr<HttpCall> call_;
    CURL* easy_;
    curl_slist* headers_ = nullptr;
    HttpResponse response_;
    bool finished_ = false;
};

CurlClient::CurlClient(std::string caFile, int& underWay) : caFile_(std::move(caFile)), underWay_(underWay) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlClient::~CurlClient() {
    // Transfers detach themselves from the multi handle as they are destroyed, so they go first.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

std::shared_ptr<const HttpCall> CurlClient::Send(HttpRequest request) {
    auto call = std::make_shared<HttpCall>();
    transfers_.push_back(std::make_unique<Transfer>(*this, std::move(request), call));
    return call;
}

void CurlClient::Poll(float /*elapsedSeconds*/) {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);

    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Only marks the transfer: removing its handle here would invalidate the message being
        // read.
        transfer->Finish(message->data.result);
    }
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->Deliver(); });
}

}  // namespace kolbrix
