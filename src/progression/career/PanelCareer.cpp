/*
 * Shows the stadium that the player has reached, what a win there brings, and scenery that
 * cross-fades while the road is scrolled. Each time the panel is enabled it listens for updates,
 * sets itself up and reports the view. Setup takes its texts from the profile, while the scenery
 * depends only on where the road is scrolled.
 */
#include "progression/career/PanelCareer.h"

#include <fmt/core.h>

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/ResourcesDirector.h"
#include "core/data/CareerData.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/career/CareerRoad.h"
#include "progression/career/StadiumCareerButton.h"
#include "services/analytics/Report.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {

Node& PanelCareer::Parent() {
    return MenuRoot();
}

void PanelCareer::OnEnable() {
    Listen(EventsManager::OnUpdate, &PanelCareer::OnUpdate);
    Setup();
    ReportScreenView(SCREENS::ModoCarrera);
}

void PanelCareer::Setup() {
    road->Setup();
    const PlayerManager& profile = Profile();
    stadiumName->SetText(StadiumTitle(profile.stadiumIndex()));
    venueName->SetKey("Venue_" + NameOf(profile.Stadium().stadium));
    // The loader counts stadiums from 1, the profile from 0.
    stadiumBackground->sprite = ResourcesDirector::LoadStadium(profile.stadiumIndex() + 1);
    winCups->SetText(fmt::format("+{}", profile.Stadium().winCups));
    winGold->SetText(fmt::format("+{}", profile.Stadium().winGold));
    // Sets the scenery without waiting for the next update event.
    OnUpdate();
}

void PanelCareer::OnUpdate() {
    const auto& phases = GameInfo().careerData->careerPhases;
    const float inView = road->MilestoneInView();
    // Stays 0 until a stadium is passed, so the picture for id 0 serves as the first scenery.
    int passed = 0;
    // Cleared on each call, or the last stadium's overlay would linger once the view is past it.
    nextVista->color.a = 0;
    for (int i = 0; i < Count(phases); ++i) {
        if (At(phases, i).rewardType != Structs::RewardType::Stadium) continue;
        // A stadium fades in over the last stretch before its milestone.
        const float arrival = Clamp01(inView + 1 - static_cast<float>(i));
        // For a stadium at milestone 5, a view at 4.25 gives an alpha of 0.25, and at 5 it counts
        // as passed. The first one not fully reached ends the search, so at most two pictures
        // blend.
        if (arrival < 1) {
            nextVista->SetSprite(StadiumThumbName(At(phases, i).idCard));
            nextVista->color.a = arrival;
            break;
        }
        passed = At(phases, i).idCard;
    }
    vista->SetSprite(StadiumThumbName(passed));
}

}  // namespace kolbrix
