#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kolbrix {

/// Names with their values, in the order in which they travel: headers, form fields, a query.
using NamedTexts = std::vector<std::pair<std::string, std::string>>;

/// The value of the first entry called `name` (in any letter case), or "".
std::string FindValue(const NamedTexts& entries, std::string_view name);

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    NamedTexts headers;
    std::string body;
    float timeLimit = 10;  ///< Seconds, from sending to the last byte of the answer.
};

struct HttpResponse {
    static constexpr int kOk = 200;
    static constexpr int kBadRequest = 400;
    static constexpr int kUnauthorized = 401;
    static constexpr int kNotFound = 404;
    static constexpr int kServerError = 500;

    int status = 0;
    std::string body = {};
    std::string transportError = {};  ///< Why no whole answer came; empty when one did.

    /// Redirects count as failures too: they are never followed, so they hold no answer.
    bool Failed() const;
    /// Why it failed. Holds nothing of the request or of the body, so it is safe to log.
    std::string ErrorText() const;
};

/// A request on its way. Letting go of the last pointer to it cancels the request.
struct HttpCall {
    bool isDone = false;
    HttpResponse response;
};

/// Sends HTTPS requests without ever blocking. Its owner calls Poll once a frame; a call is only
/// ever finished there, never inside Send.
class HttpClient {
public:
    /// Larger answers fail. A saved game is some tens of kilobytes.
    static constexpr std::size_t kMaxAnswerBytes = 1 << 20;

    virtual ~HttpClient() = default;

    [[nodiscard]] virtual std::shared_ptr<const HttpCall> Send(HttpRequest request) = 0;
    virtual void Poll(float elapsedSeconds) = 0;
};

}  // namespace kolbrix
