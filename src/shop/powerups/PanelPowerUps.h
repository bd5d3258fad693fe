// The screen on which power-ups are equipped, and its two kinds of button, which it owns.
#pragma once

#include <vector>

#include "core/data/Structs.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class Image;
class PushButton;
class Text;

/// One power-up, in either row. Without stock it leads to the shop, unless it is the second choice of a pick.
class ButtonPowerUpMenu : public Component {
public:
    void Build();

    void Setup(Structs::PowerUpTypes type);
    void OnClick();
    /// Shows the description, or hides it again.
    void EnableDescription();

    Handle<Image> icon;
    Handle<Text> powerUpName;
    Handle<Text> amount;
    Handle<Node> backGetMore;
    Handle<Node> backAmount;
    Handle<Node> panelDescription;
    Handle<Text> description;
    Handle<PushButton> buttonInfo;
    /// Lit while this is the one picked.
    Handle<Node> halo;
    Structs::PowerUpTypes powerUpType{};

private:
    int Stock() const;

    Handle<Image> face_;
};

/// A slot of the equipped row.
class BackPowerUps : public Component {
public:
    void Build();
    void OnClick();

    Handle<Image> lockImage;
};

/// A first tap picks a power-up; the second chooses one of the other row to swap with, or a free slot.
class PanelPowerUps : public LazyPanel<PanelPowerUps> {
public:
    static constexpr const char* kName = "PanelPowerUps";
    static Node& Parent();
    void Build();

    void Setup();
    void ClickPowerUp(Structs::PowerUpTypes type);
    void PickPowerUp(Structs::PowerUpTypes type);
    void SelectPowerUp(Structs::PowerUpTypes type);
    /// Ends the pick; it equips only a power-up that is not equipped yet, and only while a slot is free.
    void EquipSelectedPowerUp();
    void ClearTweens();
    bool CheckSelectedPowerUp(Structs::PowerUpTypes type) const;

    /// Each power-up has a button in both rows, at the index of its type, of which one is active.
    std::vector<Handle<ButtonPowerUpMenu>> selectedPowerUps;
    std::vector<Handle<ButtonPowerUpMenu>> notSelectedPowerUps;
    std::vector<Handle<BackPowerUps>> backPowerUps;
    Structs::PowerUpTypes pickedPowerUp{};
    bool isSelecting = false;
    bool isEquiped = false;

protected:
    void OnEnable() override;
    void OnDisable() override { EndPick(); }

private:
    void BuildCoach(Node& stage);
    void EndPick();
    /// Puts the equipped buttons on their slots, in the order of the match's buttons, and fits the others in their row.
    void ArrangeRows();

    std::vector<Tween> tweeners;
    Handle<Text> hint_;
    Handle<Text> allEquipped_;
};

}  // namespace kolbrix
