#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

class PlayerRender;

/// The registration scene: five stars and the offer of a fan account. The start-up takes the player on to the menu
/// once they have signed on or declined.
class RegisterManager : public Singleton<RegisterManager> {
public:
    void Build();

    static void Register();
    bool IsWaiting() const;

    Handle<PlayerRender> player;
    Handle<PlayerRender> player2;
    Handle<PlayerRender> player3;
    Handle<PlayerRender> player4;
    Handle<PlayerRender> player5;

private:
    void Awake() override { ClaimInstance(); }
    void Start() override;

    bool declined_ = false;
};

}  // namespace kolbrix
