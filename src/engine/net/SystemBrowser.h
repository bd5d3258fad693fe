#pragma once

#include <string>

namespace kolbrix {

/// Hands a link to the desktop's handler for its scheme, as one argument and with no shell between.
/// The game goes through the platform's LinkOpener, which checks the link first.
void OpenInSystemBrowser(const std::string& link);

}  // namespace kolbrix
