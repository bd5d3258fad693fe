/*
 * Looks up named values without regard to letter case, and judges and describes how a request
 * ended.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>

namespace kolbrix {

std::string FindValue(const NamedTexts& entries, std::string_view name) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [key, value] : entries) {
        // Lengths must match too, so a mere prefix is not found.
        if (std::ranges::equal(key, name, sameLetter)) return value;
    }
    return {};
}

bool HttpResponse::Failed() const {
    constexpr int kFirstRedirect = 300;
    return !transportError.empty() || status >= kFirstRedirect;
}

std::string HttpResponse::ErrorText() const {
    // The transport error goes first, as the status is 0 when no answer came.
    return transportError.empty() ? "HTTP " + std::to_string(status) : transportError;
}

}  // namespace kolbrix
