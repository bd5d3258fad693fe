#pragma once

#include "engine/scene/Component.h"
#include "platform/Store.h"
#include "services/purchases/PendingPurchases.h"
#include "services/purchases/PurchaseStore.h"

namespace kolbrix {

/// Sells the catalogue's products through the platform's store. It lasts the whole run. A paid
/// purchase is queued, granted exactly once (see PurchaseGrants, where each product must be
/// registered), and confirmed to the store only when its grant is saved.
class PurchaseManager : public Singleton<PurchaseManager> {
public:
    /// A purchase has been granted and saved. For showing it: a listener must not credit anything.
    static inline Event<const PurchaseReceiptInfo&> OnPurchaseProduct;
    static inline Event<const PurchaseReceiptInfo&, PurchaseFailureReason> OnPurchaseProductFailed;
    /// An attempt to connect has succeeded or failed. One that times out raises nothing.
    static inline Event<bool> OnConnectFinishedAction;

    /// Connects to the store. After a failure it tries again by itself.
    void Initialize();

    /// Buys a product, by its catalogue id. Put the blocking overlay up first, and take it down on
    /// either purchase event; a failure may be raised before this returns. When a purchase is paid
    /// but cannot be granted yet, the manager takes the overlay down itself and tells the player.
    void Purchase(const std::string& productId);

    /// The store's product, with its price. Null for an unknown id and while not connected.
    const StoreProduct* GetProductById(std::string_view id) const;

    /// Opens delivery, for good, and grants what is queued. Until then purchases only queue.
    void ReadyListeners();

    PurchaseStore purchaseStore;
    PendingPurchases pendingPurchases;
    bool isConnecting = false;
    bool isConnected = false;
    bool isReconnecting = false;
    bool areListenersReady = false;
    float connetTimeOut = 20;

private:
    void Awake() override;

    void OnInitialized();
    void OnInitializeFailed(const std::string& reason);
    void OnInitializeTimeOut();
    Routine WaitTryReconnect();

    void ProcessProduct(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason);
    void Fail(const std::string& productId, PurchaseFailureReason reason);

    /// Grants and confirms what it can of the queue, and arranges to come back for the rest.
    void DeliverPending();
    void Deliver(const PurchaseReceiptInfo& info);
    /// Ends the player's wait for a product that the store has answered for without a delivery following.
    void EndWaitFor(const std::string& productId);

    /// Takes the overlay down, since the card that put it up may be gone.
    void StopWaiting();

    Task timeOut_;
    Task patience_;
    Task redelivery_;
    std::string awaitedProduct_;
};

}  // namespace kolbrix
