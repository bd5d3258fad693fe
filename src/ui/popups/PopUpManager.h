#pragma once

#include <deque>

#include "core/data/Structs.h"
#include "engine/scene/Component.h"

namespace kolbrix {

/// Picks the one pop-up, if any, that greets the player on the home screen: the request for a rating when it is due,
/// else the next of a rotation of offers and video gifts, whose place the profile keeps. It outlives the scenes.
///
/// It also keeps the home screen's pop-ups from piling up: what opens one of its own accord asks through `InTurn`.
class PopUpManager : public Singleton<PopUpManager> {
public:
    void ShowPopUp();
    void ShowPopUpTurn();
    /// Saves.
    static void IncreaseTurn();

    /// Runs `open` once no pop-up, message, gift dialog or chest is on the screen and those asked for earlier have had
    /// theirs. Without a manager it runs at once.
    static void InTurn(Action open);
    /// The same for the pop-up that greets the player as the home screen opens.
    static void InTurnForHome(Action open);
    /// As `InTurn`, but in the place of the home screen's greeting while that still waits, which is then not shown:
    /// what `open` brings up is this opening's pop-up, and the rotation keeps its turn for the next.
    static void InTurnInsteadOfHome(Action open);
    /// Whether something that takes the player's attention over the home screen is up. False outside the menu scene.
    static bool IsAPopUpUp();
    /// Whether one that waited its turn opens now: nothing is in its way, and it takes a frame or two.
    static bool IsOpeningOne();

protected:
    void Awake() override;

private:
    struct Waiting {
        Action open;
        bool isHomeGreeting = false;
    };

    static void Queue(Waiting waiting);
    Routine OpenInTurn();

    std::deque<Waiting> waiting_;
    Task turns_;
};

}  // namespace kolbrix
