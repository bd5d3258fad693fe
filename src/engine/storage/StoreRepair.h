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
    /// Rebuild the store from its copy, whose last save was at this local time (in `kIsoDateTime`).
    std::optional<std::string> restoreFrom;
    /// The copy is missing, damaged or behind, and is to be written afresh from the store.
    bool refreshCopy = false;
    /// A journal or log from elsewhere was set aside unread, and the store stands as it was at its last own save, at
    /// this local time: the player is told, as after a rebuild.
    std::optional<std::string> keptFrom;
};

/// Looks at the store in `folder` and its copy, and moves aside, under a dated name, every file that cannot be trusted:
/// a damaged store or copy, and a journal or log that does not belong to them. Nothing is ever deleted. Throws a
/// FatalError naming the store when it is damaged and there is no sound copy to rebuild it from.
StoreRepair PrepareStore(const std::string& folder);

/// Moves a file of the store aside under a dated name, with its log and the log's index, as the start does with a
/// damaged one. Throws a FatalError when one of them cannot be moved.
void SetAsideAll(const std::string& path);

}  // namespace kolbrix
