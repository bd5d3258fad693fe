#include "app/standins/StoreSheet.h"

#include "core/EventsManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"
#include "services/purchases/PurchaseManager.h"

namespace kolbrix {

void StoreSheet::OnEnable() {
    Listen(EventsManager::OnUpdate, &StoreSheet::Refresh);
    // Fills the sheet at once, without waiting for the next tick.
    Refresh();
}

void StoreSheet::Refresh() {
    const StoreProduct* onSale = Platform::Get().standIns.store.OnSheet();
    const auto* listing = onSale ? PurchaseManager::instance->purchaseStore.FindByBundle(onSale->id) : nullptr;
    // The title key on show doubles as the record of which product is displayed, so ticks change
    // nothing while it matches.
    if (!listing || listing->titleKey == product->GetKey()) return;
    picture->SetSprite(listing->picture);
    product->SetKey(listing->titleKey);
    price->SetText(onSale->localizedPriceString);
}

void StoreSheet::Buy() {
    Platform::Get().standIns.store.Buy();
}

void StoreSheet::Cancel() {
    Platform::Get().standIns.store.Cancel();
}

}  // namespace kolbrix
