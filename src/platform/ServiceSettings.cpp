/*
 * Turns a JSON file into ServiceSettings, starting from the defaults and replacing only what the
 * file gives. Load gets the document from ReadFile, walks kTextKeys for the single texts, then
 * leaves the two lists to ReadList. Problems found on the way are thrown as a FatalError made by
 * Unusable, so half-filled settings never reach the caller. Keys that neither the table nor the
 * two lists name are ignored.
 */
#include "platform/ServiceSettings.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <span>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/net/JsonView.h"

namespace kolbrix {
namespace {

// Ties a JSON key to the member that receives it, so that one loop in Load serves all of them. A
// new text setting needs a row in the table below, or the file cannot change it.
struct TextKey {
    const char* name;
    std::string ServiceSettings::*field;
    bool isRequired = false;
};

// The rows marked true must be present and not empty, even where the struct has a default for
// them.
constexpr TextKey kTextKeys[] = {
    {"leagueApiHost", &ServiceSettings::leagueApiHost, true},
    {"leagueStorageHost", &ServiceSettings::leagueStorageHost, true},
    {"fanAccountUrl", &ServiceSettings::fanAccountUrl, true},
    {"savePassPhrase", &ServiceSettings::savePassPhrase, true},
    {"caFile", &ServiceSettings::caFile},
    {"clientId", &ServiceSettings::clientId},
    {"attributionKey", &ServiceSettings::attributionKey},
    {"storeId", &ServiceSettings::storeId},
    {"storeUrl", &ServiceSettings::storeUrl},
    {"leagueWebUrl", &ServiceSettings::leagueWebUrl},
    {"privacyUrl", &ServiceSettings::privacyUrl},
    {"legalUrl", &ServiceSettings::legalUrl},
    {"deleteAccountUrl", &ServiceSettings::deleteAccountUrl},
    {"supportMail", &ServiceSettings::supportMail},
    {"internetCheckUrl", &ServiceSettings::internetCheckUrl},
    {"internetCheckMarker", &ServiceSettings::internetCheckMarker},
};

/// Far more than any settings file needs, and little enough that a huge file named by mistake is refused
/// before it fills the memory.
constexpr std::size_t kLargestFile = 1024 * 1024;

FatalError Unusable(const std::string& path, const std::string& message) {
    return {FatalCause::BadServicesFile, path, message};
}

/// What a name that is not a regular file stands for. Opening a pipe to read it would wait for a writer for ever.
std::string_view KindOf(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
        case file_type::directory: return "a folder";
        case file_type::fifo: return "a pipe";
        case file_type::socket: return "a socket";
        case file_type::block:
        case file_type::character: return "a device";
        default: return "a special file";
    }
}

void ExpectRegularFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    // Tested before `error`, because status may set that for a missing file too, and the message
    // would then be the vaguer one.
    if (type == std::filesystem::file_type::not_found) throw Unusable(path, path + " is missing");
    if (error) throw Unusable(path, fmt::format("{} cannot be read: {}", path, error.message()));
    if (type != std::filesystem::file_type::regular) {
        throw Unusable(path, fmt::format("{} is {}, not a regular file", path, KindOf(type)));
    }
}

JsonView ReadFile(const std::string& path) {
    ExpectRegularFile(path);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // errno is taken straight after the failed open, before another call can overwrite it.
        const std::error_code error(errno, std::generic_category());
        throw Unusable(path, fmt::format("{} cannot be read: {}", path, error.message()));
    }
    // Asks for one byte more than the limit, which tells a full file from one too large: 1048576
    // bytes pass, while 1048577 fill the buffer and are refused. No more than that is read,
    // whatever the file's size.
    std::string text(kLargestFile + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > kLargestFile) throw Unusable(path, path + " is larger than 1 MiB");
    return JsonView::Parse(text);
}

/// Says which key holds a value of the wrong type, rather than leaving it to look missing.
void ExpectText(const std::string& path, const char* key, const JsonView& value, const char* what = "") {
    if (!value.IsText()) {
        throw Unusable(path, fmt::format("{}: \"{}\" {}is of type {}, not string", path, key, what, value.TypeName()));
    }
}

/// A list shorter than `texts` leaves the remaining defaults in place.
void ReadList(const std::string& path, const JsonView& file, const char* key, std::span<std::string> texts) {
    const JsonView list = file[key];
    if (!list.Exists()) return;
    if (!list.IsArray()) {
        throw Unusable(path, fmt::format("{}: \"{}\" is of type {}, not array", path, key, list.TypeName()));
    }
    const auto items = list.Items();
    // Stops at the shorter side. With six `texts`, a list of two items replaces the first two, and
    // the last two of eight are neither checked nor used. An empty item does replace its default,
    // unlike an empty text in Load.
    for (std::size_t i = 0; i < items.size() && i < texts.size(); ++i) {
        ExpectText(path, key, items[i], "has an item that ");
        texts[i] = items[i].Text();
    }
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::string& path) {
    const JsonView file = ReadFile(path);
    if (!file.IsObject()) throw Unusable(path, path + " cannot be read as a JSON object");

    ServiceSettings settings;
    // Any file that loads selects the real servers; Platform decides by this flag whether to make
    // a CurlClient.
    settings.usesRealServers = true;
    for (const TextKey& key : kTextKeys) {
        const JsonView value = file[key.name];
        if (value.Exists()) ExpectText(path, key.name, value);
        const std::string text = value.Text();
        // Empty counts as absent: it fails a required key and leaves an optional one at its
        // default. A file therefore cannot blank out a setting such as `supportMail`.
        if (text.empty() && key.isRequired) throw Unusable(path, fmt::format("{} lacks \"{}\"", path, key.name));
        if (!text.empty()) settings.*key.field = text;
    }
    ReadList(path, file, "consentIds", settings.consentIds);
    ReadList(path, file, "leagueAppUrls", settings.leagueAppUrls);
    return settings;
}

}  // namespace kolbrix
