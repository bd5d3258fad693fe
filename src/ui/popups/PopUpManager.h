#pragma once

#include "core/data/Structs.h"
#include "engine/scene/Component.h"

namespace kolbrix {

/// Picks the one pop-up, if any, that greets the player on the home screen: the request for a rating when it is due,
/// else the next of a rotation of offers and video gifts, whose place the profile keeps. It outlives the scenes.
class PopUpManager : public Singleton<PopUpManager> {
public:
    void ShowPopUp();
    void ShowPopUpTurn();
    /// Saves.
    static void IncreaseTurn();

protected:
    void Awake() override;
};

}  // namespace kolbrix
