#pragma once

#include <functional>

namespace kolbrix {

/// Runs `work` and saves the profile, so that a kill leaves all that it stored or none of it: never the price without
/// the goods. On a disk that cannot be written `work` still runs, and the next save makes up for it.
void SaveTogether(const std::function<void()>& work);

}  // namespace kolbrix
