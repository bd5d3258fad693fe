#include "platform/league/Answers.h"

#include <nlohmann/json.hpp>

#include "engine/net/Crypto.h"

namespace kolbrix {

HttpResponse JsonAnswer(const nlohmann::ordered_json& body) {
    return {.status = HttpResponse::kOk, .body = WriteJson(body)};
}

HttpResponse Refusal(int status, const std::string& reason) {
    return {.status = status, .body = WriteJson({{"error", reason}})};
}

std::string NewToken() {
    constexpr std::size_t kTokenBytes = 16;
    // Sixteen bytes become 32 hexadecimal digits, which fit into a link or header unchanged.
    return crypto::ToHex(crypto::RandomBytes(kTokenBytes));
}

}  // namespace kolbrix
