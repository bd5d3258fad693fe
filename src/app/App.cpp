#include "app/App.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "shop/offers/OfferKinds.h"
#include "shop/store/ShopData.h"

namespace kolbrix {

void LaunchGame(Engine& engine, const std::string& scene) {
    // First of all: it holds the data folder's lock, and must outlive whatever saves on its way out.
    Preferences::Get();
    RegisterTemplates();
    RegisterScenes();
    RegisterShopProducts();
    RegisterOfferProducts();
    OpenFirstScene(engine.Service<Scenes>(), scene);
}

}  // namespace kolbrix
