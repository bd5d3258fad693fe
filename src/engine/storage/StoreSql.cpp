#include "engine/storage/StoreSql.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <unistd.h>

namespace kolbrix {
namespace {

constexpr std::string_view kUriPrefix = "file:";
constexpr int kDigestLanes = 4;
constexpr std::size_t kLaneBytes = sizeof(std::uint64_t);
using Lanes = std::array<std::uint64_t, kDigestLanes>;

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// The value's type is part of what is digested, so that the text '1' and the integer 1 differ. The parts go in as
// they are, as a copy of a whole profile would cost more than its digest. A real goes in as its bits: its text has
// only fifteen digits, and is not the same in every version of SQLite.
bool Digest(EVP_MD_CTX* context, sqlite3_value* part) {
    const int type = sqlite3_value_type(part);
    const double real = type == SQLITE_FLOAT ? sqlite3_value_double(part) : 0;
    const void* data = type == SQLITE_FLOAT  ? &real
                       : type == SQLITE_BLOB ? sqlite3_value_blob(part)
                                             : sqlite3_value_text(part);
    const auto size = type == SQLITE_FLOAT ? sizeof(real) : static_cast<std::size_t>(sqlite3_value_bytes(part));
    const std::array<unsigned char, 2> tag{static_cast<unsigned char>(type), 0};
    return EVP_DigestUpdate(context, tag.data(), 1) == 1 && (!data || EVP_DigestUpdate(context, data, size) == 1) &&
           EVP_DigestUpdate(context, tag.data() + 1, 1) == 1;
}

void Step(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
    auto* sum = static_cast<Lanes*>(sqlite3_aggregate_context(context, sizeof(Lanes)));
    const DigestContext row(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    const bool digested = sum && row && EVP_DigestInit_ex(row.get(), EVP_sha256(), nullptr) == 1 &&
                          Digest(row.get(), arguments[0]) && Digest(row.get(), arguments[1]) &&
                          EVP_DigestFinal_ex(row.get(), digest.data(), nullptr) == 1;
    if (!digested) return sqlite3_result_error_nomem(context);
    for (std::size_t lane = 0; lane < sum->size(); ++lane) {
        std::uint64_t part = 0;
        std::memcpy(&part, digest.data() + lane * kLaneBytes, kLaneBytes);
        (*sum)[lane] += part;
    }
}

void Final(sqlite3_context* context) {
    // Without rows there is no context, and the sum is nought.
    const auto* sum = static_cast<Lanes*>(sqlite3_aggregate_context(context, 0));
    const Lanes none{};
    const Lanes& lanes = sum ? *sum : none;
    const std::string text = fmt::format("{:016x}{:016x}{:016x}{:016x}", lanes[0], lanes[1], lanes[2], lanes[3]);
    sqlite3_result_text(context, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

// For both files. In a new file the stamp's table comes right after the first, always on the same page, so that every
// transaction's log carries that page: a log from another folder then brings that folder's stamp along and is known.
// The stamp's digest is that of the file's own rows as its last transaction left them.
std::string Tables(std::string_view schema) {
    return fmt::format(
        "CREATE TABLE IF NOT EXISTS {0}.preferences(key TEXT PRIMARY KEY, value);"
        "CREATE TABLE IF NOT EXISTS {0}.stamp(store TEXT NOT NULL, sequence INTEGER NOT NULL, saved TEXT NOT NULL, "
        "digest TEXT);",
        schema);
}

std::string CopyAll(std::string_view from, std::string_view to) {
    return fmt::format(
        "DELETE FROM {1}.preferences;"
        "INSERT INTO {1}.preferences SELECT key, value FROM {0}.preferences;"
        "DELETE FROM {1}.stamp;"
        "INSERT INTO {1}.stamp(store, sequence, saved, digest) SELECT store, sequence, saved, digest FROM {0}.stamp;",
        from, to);
}

std::string SqlitePath(const std::string& path) {
    return path.starts_with(kUriPrefix) ? "./" + path : path;
}

bool AddRowsDigest(sqlite3* connection) {
    return sqlite3_create_function_v2(connection, "rows_digest", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      nullptr, Step, Final, nullptr) == SQLITE_OK;
}

std::optional<std::string> CheckIntegrity(sqlite3* connection, std::string_view schema) {
    std::string verdict;
    const auto keepFirst = [](void* first, int /*columns*/, char** values, char** /*names*/) {
        auto& text = *static_cast<std::string*>(first);
        if (text.empty() && values[0]) text = values[0];
        return 0;
    };
    const std::string check = fmt::format("PRAGMA {}.integrity_check", schema);
    if (sqlite3_exec(connection, check.c_str(), keepFirst, &verdict, nullptr) != SQLITE_OK) return std::nullopt;
    return verdict;
}

std::string RowsDigestOf(std::string_view schema) {
    return fmt::format("(SELECT rows_digest(key, value) FROM {}.preferences)", schema);
}

FatalCause StartCauseOf(int resultCode, const std::string& folder) {
    switch (resultCode & kPrimaryCode) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return FatalCause::StoreInUse;
        case SQLITE_FULL: return FatalCause::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN: return FatalCause::StoreNotWritable;
        case SQLITE_IOERR: {
            std::error_code error;
            const std::filesystem::space_info space = std::filesystem::space(folder, error);
            return !error && space.available < kLowSpaceBytes ? FatalCause::DiskFull : FatalCause::StoreDamaged;
        }
        default: return FatalCause::StoreDamaged;
    }
}

std::string UnwritableFileOf(const std::string& path) {
    for (const std::string& file : {path, path + "-wal", path + "-shm"}) {
        std::error_code error;
        if (!std::filesystem::exists(file, error)) continue;
        const int descriptor = open(file.c_str(), O_RDWR | O_CLOEXEC);
        if (descriptor < 0) return file;
        close(descriptor);
    }
    return path;
}

}  // namespace kolbrix
