#pragma once

#include <optional>
#include <string>
#include <utility>

namespace kolbrix {

/// The store's file in the data folder.
inline constexpr const char* kStoreFile = "preferences.db";
/// Its second copy, written in a transaction of its own after each of the store's, so that damage to the first file
/// cannot reach it.
inline constexpr const char* kStoreCopyFile = "preferences-copy.db";

/// What the store needs before it is used, found by looking at its two files while nothing else has them open.
struct StoreRepair {
    /// The store is to be rebuilt from its copy.
    bool rebuild = false;
    /// The copy is missing, damaged or behind, and is to be written afresh from the store.
    bool refreshCopy = false;
    /// The machine holds the copy back while the store gives the save on its own: the copy is left as it is, behind,
    /// for the first write that can reach it to write afresh.
    bool copyHeld = false;
    /// The player is to be told that the save stands as it was at this local time (in `kIsoDateTime`): after a
    /// rebuild that may have lost something, or where a journal or log from elsewhere was set aside unread.
    std::optional<std::string> tellFrom;
};

/// Gives each of the two files in `folder` a verdict of its own, then decides from the pair what to keep, what to move
/// aside under a dated name and what the player is told. Nothing is ever deleted. Throws a FatalError with the cause
/// when no file can give the save back, when the machine keeps the store from being used, or when it keeps the copy
/// from being used where the store cannot give the save back on its own.
StoreRepair PrepareStore(const std::string& folder);

/// The first of the file at `path`, its log and its index that is there and does not open for writing, with what the
/// system answered; nothing when all of them do.
std::optional<std::pair<std::string, std::string>> FirstNotWritable(const std::string& path);

/// Moves a file of the store aside under a dated name, with its log and the log's index, as the start does with a
/// damaged one. Throws a FatalError when one of them cannot be moved.
void SetAsideAll(const std::string& path);

}  // namespace kolbrix
