#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

class BallController;
class Goal;
class IABehaviour;
class MessageManager;
class PitchCamera;
class SpriteRenderer;
class Text;

/// The root of everything on the pitch, in metres around the centre spot. It belongs to the menu scene, where it must
/// wake before `MenuDirector`, which hides it while the menus show.
class GameScene : public Singleton<GameScene> {
public:
    void Build();

    Handle<PitchCamera> gameCamera;
    /// Holds what is made for one match: the footballers and their power-ups.
    Handle<Node> sceneParent;
    Handle<SpriteRenderer> stadium;
    /// The stadium's name on the front of its stands, in the player's language.
    Handle<Text> stadiumName;
    Handle<BallController> ball;
    Handle<IABehaviour> iaBehaviour;
    Handle<MessageManager> messageManager;
    Handle<Goal> goalP1;
    Handle<Goal> goalP2;

    /// Shows the highest stadium that the player has reached.
    void LoadStadium();
    /// The goal that a side defends.
    const Handle<Goal>& GoalOf(bool isP1) const { return isP1 ? goalP1 : goalP2; }

protected:
    void Awake() override;
};

}  // namespace kolbrix
