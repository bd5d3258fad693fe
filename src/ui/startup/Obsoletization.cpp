/*
 * Drives the two update prompts that Build lays out: Init shows exactly one, and NoDownload hides
 * both and sets the flag that the version has been answered.
 */
#include "ui/startup/Obsoletization.h"

#include "engine/net/Url.h"
#include "platform/Platform.h"
#include "services/backend/WebrequestManager.h"

namespace kolbrix {

void Obsoletization::Init(bool obsoletizaBlanda) {
    obsoletizacionBlanda->SetActive(obsoletizaBlanda);
    obsoletizacionDura->SetActive(!obsoletizaBlanda);
}

// Leaves the prompt open, so it still stands when the player returns.
void Obsoletization::Download() {
    const ServiceSettings& settings = Platform::Get().settings;
    OpenLink(settings.storeUrl + "/store/apps/details?" + url::EncodeForm({{"id", settings.storeId}, {"pli", "1"}}));
}

void Obsoletization::NoDownload() {
    WebrequestManager::instance->versionResponse = true;
    obsoletizacionBlanda->SetActive(false);
    obsoletizacionDura->SetActive(false);
}

}  // namespace kolbrix
