#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

/// Opens the delivery of purchases once the store is connected and the screens that exist show its prices. It runs by
/// itself, in the menu scene, and reports the gems that are delivered.
class PurchaseDirector : public Component {
protected:
    void Start() override;

private:
    Routine WaitForStore();
    static void SetupPurchases();
};

}  // namespace kolbrix
