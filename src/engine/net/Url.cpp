/*
 * Wraps libcurl's escaping and address parser in calls that return plain strings and free what
 * libcurl allocated. Forms are built and read on top of the same escaping, so a name or value may
 * itself contain a separator. Failures come back as empty text, or as no value when a whole
 * address cannot be parsed.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <ranges>

#include <curl/curl.h>

namespace kolbrix::url {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string GetPart(CURLU* handle, CURLUPart part) {
    char* raw = nullptr;
    // The result code is not needed: a part the address lacks, such as its query, leaves the
    // pointer null and reads as empty.
    curl_url_get(handle, part, &raw, 0);
    const CurlText text(raw, curl_free);
    return text ? text.get() : "";
}

std::string DecodeField(std::string_view text) {
    std::string spaced(text);
    // Plus signs must go before unescaping, or an escaped one would turn into a blank too:
    // "a%2Bb+c" becomes "a+b c".
    std::ranges::replace(spaced, '+', ' ');
    return Unescape(spaced);
}

}  // namespace

std::string Escape(std::string_view text) {
    // libcurl takes a length of 0 to mean "up to the terminator", which a view need not have.
    if (text.empty()) return {};
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

std::string Unescape(std::string_view text) {
    if (text.empty()) return {};
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), curl_free);
    // The length comes from libcurl because "%00" decodes to a zero byte, which would cut a
    // terminated string short.
    return plain ? std::string(plain.get(), static_cast<std::size_t>(length)) : "";
}

std::string EncodeForm(const NamedTexts& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        if (!form.empty()) form += '&';
        form += Escape(name) + '=' + Escape(value);
    }
    return form;
}

NamedTexts DecodeForm(std::string_view text) {
    NamedTexts fields;
    for (const auto piece : std::views::split(text, '&')) {
        const std::string_view field(piece.begin(), piece.end());
        const std::size_t equals = field.find('=');
        // A piece without "=" is dropped, as is the empty one in "a=1&&b=2". Only the first "="
        // splits, so "a=b=c" gives "a" the value "b=c".
        if (equals == std::string_view::npos) continue;
        fields.emplace_back(DecodeField(field.substr(0, equals)), DecodeField(field.substr(equals + 1)));
    }
    return fields;
}

std::optional<Parts> Parse(const std::string& address) {
    // libcurl reads up to the first zero byte and would accept an address whose remainder it never
    // saw.
    if (address.find('\0') != std::string::npos) return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    constexpr unsigned kFlags = CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS;
    if (curl_url_set(handle.get(), CURLUPART_URL, address.c_str(), kFlags) != CURLUE_OK) return std::nullopt;
    return Parts{.scheme = GetPart(handle.get(), CURLUPART_SCHEME),
                 .host = GetPart(handle.get(), CURLUPART_HOST),
                 .path = GetPart(handle.get(), CURLUPART_PATH),
                 .query = GetPart(handle.get(), CURLUPART_QUERY)};
}

bool IsHttps(const std::string& address) {
    const auto parts = Parse(address);
    return parts && parts->scheme == "https";
}

}  // namespace kolbrix::url
