/*
 * Carries a purchase from the store's answer through a stored queue to a grant, a confirmation and
 * an event. Initialize loads the queue and connects; ProcessProduct adds what the store hands
 * over, and DeliverPending works the queue off once the store is connected and ReadyListeners has
 * been called. What cannot be granted stays queued for a timed retry. Separately, awaitedProduct_
 * and patience_ track the player's wait for one product, which can end without a delivery.
 */
#include "services/purchases/PurchaseManager.h"

#include "core/util/VossbergUtils.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "platform/Platform.h"
#include "services/purchases/PurchaseGrants.h"
#include "ui/panels/PanelCustomMessage.h"
#include "ui/panels/ShowPanelManager.h"

namespace kolbrix {
namespace {

constexpr float kReconnectSeconds = 3;
/// A store that has not answered by then no longer holds the game up. A later answer is still honoured.
constexpr float kPatienceSeconds = 30;
constexpr float kRedeliverySeconds = 1;

Store& PlatformStore() {
    return Platform::Get().store;
}

void ShowMessage(const char* textKey, const char* titleKey) {
    PanelCustomMessage::ShowMsg(Tr(textKey), Tr(titleKey), Tr("Button_Accept"));
}

}  // namespace

void PurchaseManager::Awake() {
    if (ClaimInstance()) purchaseStore = PurchaseStore::Load();
}

void PurchaseManager::Initialize() {
    if (isConnected || isConnecting) return;
    std::vector<StoreListing> listings;
    for (const auto& row : purchaseStore.listProducts) listings.push_back({row.bundle, row.listPrice});

    isConnecting = true;
    // Read before the store can call back, so that a purchase it hands over is appended to the
    // stored queue instead of replacing it.
    pendingPurchases.ReadPendingPurchases();
    timeOut_.Stop();
    timeOut_ = Invoke(connetTimeOut, [this] { OnInitializeTimeOut(); });
    PlatformStore().Initialize(
        listings, {.onInitialized = Guard(std::bind_front(&PurchaseManager::OnInitialized, this)),
                   .onInitializeFailed = Guard(std::bind_front(&PurchaseManager::OnInitializeFailed, this)),
                   .onPurchased = Guard(std::bind_front(&PurchaseManager::ProcessProduct, this)),
                   .onPurchaseFailed = Guard(std::bind_front(&PurchaseManager::OnPurchaseFailed, this))});
}

void PurchaseManager::OnInitialized() {
    // Set before the event and the delivery below: while it is false, GetProductById gives null
    // and DeliverPending returns at once.
    isConnected = true;
    isConnecting = false;
    timeOut_.Stop();
    PlatformStore().RestoreTransactions(
        [](bool succeeded) { VossbergUtils::Log(succeeded ? "Restore success" : "Restore failed"); });
    OnConnectFinishedAction.Cast(true);
    DeliverPending();
}

void PurchaseManager::OnInitializeFailed(const std::string& reason) {
    Log(reason, LogLevel::Warning);
    isConnected = false;
    isConnecting = false;
    timeOut_.Stop();
    // Failed attempts made by a running WaitTryReconnect also end here; the flag keeps them from
    // starting a second loop.
    if (!isReconnecting) StartRoutine(WaitTryReconnect());
    OnConnectFinishedAction.Cast(false);
}

void PurchaseManager::OnInitializeTimeOut() {
    isConnecting = false;
    isConnected = false;
}

Routine PurchaseManager::WaitTryReconnect() {
    isReconnecting = true;
    while (!isConnected) {
        co_await Seconds(kReconnectSeconds);
        // Initialize returns at once while an attempt is still open, so with the default limit of
        // 20 seconds the rounds every 3 seconds do not pile up attempts.
        if (Platform::Get().device.isNetworkReachable) Initialize();
    }
    co_await EndOfFrame();
    isReconnecting = false;
}

const StoreProduct* PurchaseManager::GetProductById(std::string_view id) const {
    return isConnected ? PlatformStore().FindProduct(purchaseStore.GetBundle(id)) : nullptr;
}

void PurchaseManager::Purchase(const std::string& productId) {
    if (!isConnected) {
        Fail(productId, PurchaseFailureReason::Unknown);
        return;
    }
    // Without a grant the player would pay for nothing.
    const StoreProduct* product = GetProductById(productId);
    if (!product || !Service<PurchaseGrants>().Has(productId)) {
        Fail(productId, PurchaseFailureReason::ProductUnavailable);
        return;
    }

    // Noted before the store is asked, so that an answer given during the call below already finds
    // the wait it has to end.
    awaitedProduct_ = productId;
    patience_.Stop();
    patience_ = Invoke(kPatienceSeconds, [this] { StopWaiting(); });
    // A payment already queued is delivered instead of being asked for again. If the grant
    // succeeds, Deliver has cleared awaitedProduct_ and EndWaitFor does nothing.
    if (pendingPurchases.IsPurchasePending(productId)) {
        DeliverPending();
        EndWaitFor(productId);
    } else {
        PlatformStore().InitiatePurchase(product->id);
    }
}

void PurchaseManager::ProcessProduct(const StoreProduct& product) {
    const std::string productId = purchaseStore.GetProductId(product.id);
    for (const StorePurchase& purchase : product.receipt) {
        pendingPurchases.AddPendingProduct({productId, purchase.storeId, purchase.orderId, purchase.token});
    }
    DeliverPending();
    EndWaitFor(productId);
}

void PurchaseManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    // The store still holds an earlier payment for this product.
    if (reason == PurchaseFailureReason::DuplicateTransaction) {
        ProcessProduct(product);
        return;
    }
    VossbergUtils::Log("Purchase failed: " + product.id + " " + NameOf(reason));
    ShowMessage("ShopErrorBuyText", "ShopErrorBuyTitle");
    Fail(purchaseStore.GetProductId(product.id), reason);
}

void PurchaseManager::Fail(const std::string& productId, PurchaseFailureReason reason) {
    // productId must not refer to awaitedProduct_, which StopWaiting empties before the event is
    // built.
    if (awaitedProduct_ == productId) StopWaiting();
    OnPurchaseProductFailed.Cast({.productId = productId, .bundleId = purchaseStore.GetBundle(productId)}, reason);
}

void PurchaseManager::ReadyListeners() {
    areListenersReady = true;
    DeliverPending();
}

void PurchaseManager::DeliverPending() {
    if (!areListenersReady || !isConnected) return;
    // Works on a copy, because Deliver removes records from the queue. With one transaction queued
    // twice, granting the first removes both; the second is answered GrantedBefore, is confirmed
    // again and raises no event.
    for (const PurchaseReceiptInfo& info : std::vector(pendingPurchases.List())) {
        Engine::Survive([&] { Deliver(info); });
    }
    redelivery_.Stop();
    if (pendingPurchases.hasPendingPurchases()) redelivery_ = Invoke(kRedeliverySeconds, [this] { DeliverPending(); });
}

void PurchaseManager::Deliver(const PurchaseReceiptInfo& info) {
    const auto outcome = Service<PurchaseGrants>().GrantOnce(info);
    if (outcome == PurchaseGrants::Outcome::NotYet) return;
    // Confirmed before it is removed: if the game ends in between, the record is still stored, and
    // the next delivery gets GrantedBefore and confirms again.
    PlatformStore().ConfirmPurchase(info.transactionId);
    pendingPurchases.RemovePendingProduct(info);
    if (outcome == PurchaseGrants::Outcome::GrantedBefore) return;
    if (awaitedProduct_ == info.productId) StopWaiting();
    OnPurchaseProduct.Cast(info);
}

void PurchaseManager::StopWaiting() {
    awaitedProduct_.clear();
    patience_.Stop();
    ShowPanelManager::Show(false);
}

void PurchaseManager::EndWaitFor(const std::string& productId) {
    // A purchase just granted has already cleared awaitedProduct_, so what gets past here was not
    // delivered as new.
    if (awaitedProduct_.empty() || awaitedProduct_ != productId) return;
    if (!pendingPurchases.IsPurchasePending(productId)) {
        // All that the store had was a purchase granted long ago; nothing new was paid.
        Fail(productId, PurchaseFailureReason::DuplicateTransaction);
        return;
    }
    StopWaiting();
    ShowMessage("PurchasePendingText", "PurchasePendingTitle");
}

}  // namespace kolbrix
