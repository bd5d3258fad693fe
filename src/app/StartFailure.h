#pragma once

#include <exception>
#include <string>

namespace kolbrix {

/// What the player reads when the game cannot go on, most often at start: what happened, the folder or the file that
/// it is about, what to do, and the error itself.
struct StartFailureNotice {
    std::string title;
    std::string text;
};

/// In the language that the device's `culture`, such as "pt-BR", plays in. The player's own choice of language lives in
/// the store, which may be what failed; and when the language files themselves cannot be read, the notice is in
/// English.
StartFailureNotice DescribeStartFailure(const std::exception& error, const std::string& dataFolder,
                                        const std::string& culture);

/// Shows that notice, in the device's language, in the system's box.
void TellStartFailure(const std::exception& error, const std::string& dataFolder);

/// Opens the store, or throws: whatever fails there that is not the folder itself is taken for a damaged store.
void OpenStore(const std::string& dataFolder);

}  // namespace kolbrix
