#pragma once

#include <optional>

#include "engine/net/Http.h"

/// Building and taking apart web addresses and form bodies.
namespace kolbrix::url {

/// Percent-encodes everything but letters, digits and "-._~"; a blank becomes "%20".
std::string Escape(std::string_view text);
std::string Unescape(std::string_view text);

/// "a=1&b=2", as a query or an application/x-www-form-urlencoded body.
std::string EncodeForm(const NamedTexts& fields);
NamedTexts DecodeForm(std::string_view text);

struct Parts {
    std::string scheme;
    std::string host;
    std::string path;  ///< Still escaped.
    std::string query;
};

/// Nothing when the text is not an absolute address with a host.
std::optional<Parts> Parse(const std::string& address);
bool IsHttps(const std::string& address);

}  // namespace kolbrix::url
