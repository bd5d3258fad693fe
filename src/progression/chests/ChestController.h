#pragma once

#include "core/data/Structs.h"
#include "engine/animation/Tween.h"

namespace kolbrix {

class ParticleEffect;

/// The chest on the stage of `PanelOpenChest`, which makes one for each opening and drives it with `DoNext`.
class ChestController : public Component {
public:
    enum class ChestPhase { Wait, IdleClose, IdleOpen, Out };

    /// Where it comes to rest, in world units from the middle of the screen.
    static constexpr float kRestHeight = -1.5F;
    /// How far below its node its feet are.
    static constexpr float kFeet = 150;

    void Build(Structs::ChestType chestType);

    /// Drops in, then opens, and from then on throws out one more card each time.
    void DoNext();
    /// Flies back to where it came from.
    void DoOut();
    void BringCardOut() const;

    void Setup() { phase = ChestPhase::Wait; }
    void DoGoOut();
    void DoDestroy() { DestroyNode(); }

    ChestPhase phase = ChestPhase::Wait;

    Handle<Node> top;
    /// Where a card leaves it.
    Handle<Node> initCard;
    Handle<ParticleEffect> vfxIdle;
    Handle<ParticleEffect> vfxOpen;

private:
    void DropIn();
    void Open();
    void Punch();
    Routine Rattle();

    Handle<Node> model;
    Handle<Node> light;
    Handle<ParticleEffect> vfxCard;
    Tween drop_;
    Task rattle_;
};

}  // namespace kolbrix
