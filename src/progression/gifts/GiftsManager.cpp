#include "progression/gifts/GiftsManager.h"

#include "core/Lists.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GiftsData.h"
#include "core/profile/PlayerManager.h"
#include "services/notifications/Reminders.h"

namespace kolbrix {

void GiftsManager::GenerateGifts() {
    dailyVideoIndex = 0;
    nextGiftsRefresh = DateTime::Now().NextMidnight();
    RemindAt(Notifications::kDailyGifts, nextGiftsRefresh);
}

void GiftsManager::RefreshIfDue() {
    if (nextGiftsRefresh >= DateTime::Now()) return;
    GenerateGifts();
    Profile().Save();
}

bool GiftsManager::HasVideos() const {
    return dailyVideoIndex < Count(GameInfo().giftsData->giftPhases);
}

}  // namespace kolbrix
