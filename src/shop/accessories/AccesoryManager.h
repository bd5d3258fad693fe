#pragma once

#include <vector>

#include "core/data/Structs.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "ui/kit/Countdown.h"

namespace kolbrix {

class Image;
class Record;
class Text;

/// The custom footballer's wardrobe: what is owned, what the career gives, and what the shop sells today; part of the
/// profile. Nothing here saves unless it says so.
class AccesoryManager : public Component {
public:
    static constexpr int kSelectionSize = 6;

    struct AccesoryItem {
        Structs::ItemTypes itemType{};
        int index = 0;       ///< The variant.
        bool isNew = false;  ///< Not yet looked at in the editor.

        /// False for going without: -1, and the first kind of glasses and of hat. Such an item is never sold.
        bool IsVisible() const;
        bool IsIn(const std::vector<AccesoryItem>& items) const;
        void Fields(Record& record);
    };

    // The owned variants of each kind, in the order of `playerAccesories`, from which they are rebuilt.
    std::vector<int> skins;
    std::vector<int> hairColors;
    std::vector<int> hairs;
    std::vector<int> heads;
    std::vector<int> eyesColors;
    std::vector<int> eyes;
    std::vector<int> noses;
    std::vector<int> mouths;
    std::vector<int> beards;
    std::vector<int> feet;
    std::vector<int> glasses;
    std::vector<int> hats;

    DateTime nextAccesoriesRefresh;
    /// Today's one item for a video is still to be taken.
    bool isFreeAccesoryAvailable = true;
    /// Today's selection.
    std::vector<AccesoryItem> currentAccesories;
    /// Everything owned, in the order it came.
    std::vector<AccesoryItem> playerAccesories;
    /// The career's rewards, which are never for sale.
    std::vector<AccesoryItem> careerAccesories;
    /// Everything that the selection may be drawn from.
    std::vector<AccesoryItem> shopAccesories;

    /// One of the twelve lists above.
    std::vector<int>& OwnedVariants(Structs::ItemTypes kind);
    /// What every player owns from the start.
    static std::vector<AccesoryItem> StartingItems();

    void SetDefaultData();
    /// Rebuilds `playerAccesories` from the twelve lists, and `careerAccesories`.
    void StartAccesories();
    /// Rebuilds `shopAccesories` and the twelve lists.
    void AddShopAccesories();
    /// Puts those of a kind's first `count` variants on sale that are neither owned nor the career's.
    void AddShopAccesories(int count, Structs::ItemTypes itemType);
    /// Rebuilds the twelve lists.
    void UpdatePlayerData();

    /// Draws today's selection.
    void GenerateAccesories();
    /// The same once midnight has passed, and saves.
    void RefreshIfDue();
    /// The shop's step for each frame: `RefreshIfDue`, then the countdown and its ring.
    void UpdateTimeText(Text& timeLeftText, Image& timerImage);
    /// Tops the selection up.
    void FillAccesories();

    /// Moves an item of the selection into the wardrobe.
    void PurchaseAccesory(Structs::ItemTypes itemType, int index);
    /// Hands over one of the career's rewards.
    void ClaimCareerAccesory(Structs::ItemTypes itemType, int idCard);

private:
    void Acquire(AccesoryItem item);

    Countdown countdown_;
};

}  // namespace kolbrix
