#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

struct sqlite3;

namespace kolbrix {

/// Masks an SQLite result code down to its primary code: the extended codes add detail in the higher bits.
inline constexpr int kPrimaryCode = 0xff;
/// Below this, SQLite fails to grow its files in ways that it reports as I/O errors rather than as a full disk.
inline constexpr std::uintmax_t kLowSpaceBytes = 1024 * 1024;

/// A file's path as SQLite is to take it: always a path, even where it starts with "file:", which SQLite would read
/// as an address with options.
std::string SqlitePath(const std::string& path);

/// Makes the tables of the store, or of its copy, in `schema`, where they are missing.
std::string Tables(std::string_view schema);

/// Writes every row of `from`.preferences and its stamp over those of `to`.
std::string CopyAll(std::string_view from, std::string_view to);

/// Teaches a connection the aggregate `rows_digest(key, value)`, which sums a digest of each row, so that the rows'
/// order plays no part. Each file's stamp keeps it for the rows the file should hold, and a file whose rows no longer
/// match their digest is the damaged one of the two. Answers false when SQLite refuses the function.
bool AddRowsDigest(sqlite3* connection);

/// Runs SQLite's whole check of `schema`, not the quick one: it also finds an index that no longer matches its table,
/// whose look-ups would miss keys that a scan of the rows still reads. A profile's file is small enough for it to cost
/// little. Answers the first line of its verdict, "ok" for a sound file, or nothing where the check cannot run, with
/// SQLite's complaint left on the connection.
std::optional<std::string> CheckIntegrity(sqlite3* connection, std::string_view schema);

/// The digest of the rows of `schema`.preferences, as SQL.
std::string RowsDigestOf(std::string_view schema);

/// What an SQLite result code, plain or extended, met while opening the store at start means to the player: the disk
/// is full, another program holds the file, the file cannot be written, or it is damaged. `folder` is where the free
/// space is looked at, as a full disk often shows as an I/O error.
FatalCause StartCauseOf(int resultCode, const std::string& folder);

/// Which file keeps the store at `path` from being written: SQLite calls the store read-only where its log or its
/// index is, so the first of the three that is there and does not open for writing, or `path` where each of them does.
std::string UnwritableFileOf(const std::string& path);

}  // namespace kolbrix
