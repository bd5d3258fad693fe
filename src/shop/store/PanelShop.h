#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class AccesoryPack;
class BuyAccesoryPanel;
class BuyChestPanel;
class BuyCurrencyPanel;
class BuyPowerUpPanel;
class ChestPack;
class CoinPack;
class GemPack;
class Image;
class PageView;
class PowerUpPack;
class Text;

/// The shop: pages of cards beside a column of page buttons, and the dialogs that confirm a purchase for gems. Open it
/// through `PanelMenu::OpenShopPanel`.
class PanelShop : public LazyPanel<PanelShop> {
public:
    enum Page { kChestsPage, kPowerUpsPage, kAccessoriesPage, kCoinsPage, kGemsPage, kPacksPage };

    static constexpr const char* kName = "PanelShop";
    static Node& Parent();
    void Build();

    void OnClickPage(int index);
    /// Goes back to the chests, has them spring up one by one, and then fills the other cards.
    void DoPopIn();
    /// Hands today's selection to the accessory cards.
    void SetupAccesories();
    void ShowPowerUpEffects(bool shown);

    using PanelTransitions::Hide;
    void Hide() override;

    // One of each for every page button: the mark of the page shown, that of a page with something free, and a badge.
    std::vector<Handle<Image>> leftButtonImages;
    std::vector<Handle<Image>> yellowBacks;
    std::vector<Handle<Image>> alertIcons;
    Handle<PageView> horizontalScroll;

    Handle<BuyChestPanel> panelConfirmChestPurchase;
    Handle<BuyAccesoryPanel> panelConfirmAccesoryPurchase;
    Handle<BuyPowerUpPanel> panelConfirmPowerUpPurchase;
    Handle<BuyCurrencyPanel> panelConfirmCoinPurchase;

    // The countdown to new accessories, and what stands in for their cards once all are owned.
    Handle<Image> timerBack;
    Handle<Text> timerAccesories;
    Handle<Image> timerImage;
    Handle<Image> accesoriesLocker;

    std::vector<Handle<ChestPack>> itemChestList;
    std::vector<Handle<PowerUpPack>> itemPowerUpList;
    std::vector<Handle<AccesoryPack>> itemAccesoryList;
    std::vector<Handle<CoinPack>> itemCoinList;
    std::vector<Handle<GemPack>> itemGemList;

protected:
    void Awake() override;
    void OnEnable() override;
    /// The entrance runs on the game manager, which outlives the shop.
    void OnDestroy() override { popRoutine.Stop(); }

private:
    /// Adds a page with its button, and answers the grid for its cards.
    Node& AddPage(Node& buttons, const std::string& name, std::string_view icon, int columns);
    void BuildChests(Node& cards);
    void BuildAccessories(Node& cards);

    void OnChangePage(int index);
    void OnUpdate();
    Routine PopIn();

    Task popRoutine;
    /// The end of the day whose accessories the cards show.
    DateTime accessoriesShownUntil_;
};

}  // namespace kolbrix
