/*
 * Runs the work and the profile's save in one preferences transaction, or the work alone if the
 * transaction never calls back.
 */
#include "core/profile/SaveTogether.h"

#include "core/profile/PlayerManager.h"
#include "engine/storage/Preferences.h"

namespace kolbrix {

void SaveTogether(const std::function<void()>& work) {
    bool hasRun = false;
    Preferences::Get().Transaction([&] {
        hasRun = true;
        work();
        Profile().Save();
        return true;
    });
    if (!hasRun) work();
}

}  // namespace kolbrix
