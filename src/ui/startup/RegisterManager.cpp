/*
 * Fills the registration scene's five avatars when it starts, and tells through IsWaiting whether
 * the player has yet to choose: declining or a registered account ends the wait.
 */
#include "ui/startup/RegisterManager.h"

#include "core/avatar/PlayerRender.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "services/account/Services.h"

namespace kolbrix {

void RegisterManager::Start() {
    const std::pair<Handle<PlayerRender>, int> lineUp[] = {
        {player, 152}, {player2, 276}, {player3, 42}, {player4, 1033}, {player5, 108}};
    for (const auto& [render, idCard] : lineUp) {
        // An id without a player in the data leaves that avatar as built.
        if (const PlayerInfo* star = GameInfo().kolbrixData->GetPlayer(idCard)) render->Setup(*star, 0, 0);
    }
}

void RegisterManager::Register() {
    Services::instance->NoRegistrado();
}

bool RegisterManager::IsWaiting() const {
    return !declined_ && !Services::instance->registrado;
}

}  // namespace kolbrix
