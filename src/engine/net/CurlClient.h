#pragma once

#include "engine/net/Http.h"

namespace kolbrix {

/// The real HTTP client, on libcurl. It speaks HTTPS only, always checks the server's certificate
/// and name, and follows no redirect, which would carry our tokens to another host.
class CurlClient final : public HttpClient {
public:
    /// `caFile` names the only authorities to trust; empty means the system's. `underWay` is raised
    /// for as long as each request lasts and must outlive the client.
    CurlClient(std::string caFile, int& underWay);
    ~CurlClient() override;
    CurlClient(const CurlClient&) = delete;
    CurlClient& operator=(const CurlClient&) = delete;

    std::shared_ptr<const HttpCall> Send(HttpRequest request) override;
    void Poll(float elapsedSeconds) override;

private:
    class Transfer;

    std::string caFile_;
    int& underWay_;
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace kolbrix
