#pragma once

#include <optional>
#include <string>

namespace kolbrix {

/// The store's file in the data folder.
inline constexpr const char* kStoreFile = "preferences.db";
/// Its second copy, written in the same transactions, so that damage to the first file cannot reach it.
inline constexpr const char* kStoreCopyFile = "preferences-copy.db";

/// What the store needs before it is used, found by looking at its two files while nothing else has them open.
struct StoreRepair {
    /// The store is to be rebuilt from its copy.
    bool rebuild = false;
    /// The copy is missing, damaged or behind, and is to be written afresh from the store.
    bool refreshCopy = false;
    /// The player is to be told that the save stands as it was at this local time (in `kIsoDateTime`): after a
    /// rebuild that may have lost something, or where a journal or log from elsewhere was set aside unread.
    std::optional<std::string> tellFrom;
};

/// Gives each of the two files in `folder` a verdict of its own, then decides from the pair what to keep, what to move
/// aside under a dated name and what the player is told. Nothing is ever deleted. Throws a FatalError with the cause
/// when no file can give the save back, or when the machine keeps one of them from being used.
StoreRepair PrepareStore(const std::string& folder);

/// Moves a file of the store aside under a dated name, with its log and the log's index, as the start does with a
/// damaged one. Throws a FatalError when one of them cannot be moved.
void SetAsideAll(const std::string& path);

}  // namespace kolbrix
