// The table of templates: every tree of nodes that is made by its resource path.
#include "engine/scene/Templates.h"

#include <fmt/core.h>

#include "app/App.h"
#include "match/screens/PanelGameover.h"
#include "match/screens/PanelSettingsGame.h"
#include "progression/career/PanelCareer.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/PanelOpenChest.h"
#include "progression/events/PanelEvents.h"
#include "progression/gifts/PanelRewards.h"
#include "progression/goals/PanelGoalsChests.h"
#include "progression/team/PanelTeam.h"
#include "shop/editor/PanelCustomPlayer.h"
#include "shop/offers/PanelOffers.h"
#include "shop/packs/ChestPack.h"
#include "shop/powerups/PanelPowerUps.h"
#include "shop/store/PanelShop.h"
#include "ui/account/PanelLegalConditions.h"
#include "ui/account/PanelPrivacyPolicy.h"
#include "ui/menu/PanelPrepareMatch.h"
#include "ui/panels/PanelTransitions.h"
#include "ui/popups/PanelRateUs.h"
#include "ui/popups/PanelUpdateVersion.h"
#include "ui/rewards/PanelGetReward.h"
#include "ui/rewards/PanelGetRewards.h"
#include "ui/settings/PanelCorvanaApps.h"
#include "ui/settings/PanelSettings.h"

namespace kolbrix {
namespace {

// The panel's type supplies its own path through a static ResourcePath, so the path is written in
// one place and a new panel needs only a line in RegisterTemplates.
template <class Panel>
void RegisterPanel() {
    // Copied, because g++ 12 at -O2 takes a move of this text for an overrun of its buffer.
    const std::string path = Panel::ResourcePath();
    Service<Templates>().Register<Panel>(path);
}

// Chests share one component and differ only in their type, so each type gets a path of its own:
// id 3 becomes "ChestToOpen/Chest_03". Whoever asks for a chest must pad the number to two digits
// in the same way. The id is captured by value, because the builder needs its own number after the
// loop has moved on. The cast back to ChestType relies on the enum counting up from zero without
// gaps.
void RegisterChests() {
    for (int id = 0; id < EnumCount<Structs::ChestType>(); ++id) {
        Service<Templates>().Register(fmt::format("ChestToOpen/Chest_{:02}", id), [id](Node& root) {
            root.Add<ChestController>().Build(static_cast<Structs::ChestType>(id));
        });
    }
}

}  // namespace

// LaunchGame calls this before it opens the first scene, so that the paths are known by the time a
// scene's screens ask for them.
void RegisterTemplates() {
    // Menus.
    RegisterPanel<PanelPrepareMatch>();
    RegisterPanel<PanelGetReward>();
    RegisterPanel<PanelGetRewards>();
    RegisterPanel<PanelUpdateVersion>();
    RegisterPanel<PanelRateUs>();
    RegisterPanel<PanelSettings>();
    RegisterPanel<PanelCorvanaApps>();
    RegisterPanel<PanelLegalConditions>();
    RegisterPanel<PanelPrivacyPolicy>();

    // Match.
    RegisterPanel<PanelSettingsGame>();
    RegisterPanel<PanelGameover>();

    // Progression.
    RegisterChests();
    RegisterPanel<PanelCareer>();
    RegisterPanel<PanelEvents>();
    RegisterPanel<PanelGoalsChests>();
    RegisterPanel<PanelOpenChest>();
    RegisterPanel<PanelTeam>();
    RegisterPanel<PanelRewards>();

    // Shop.
    RegisterPanel<PanelCustomPlayer>();
    RegisterPanel<PanelShop>();
    RegisterPanel<PanelOffers>();
    RegisterPanel<PanelFreeChests>();
    RegisterPanel<PanelPowerUps>();
}

}  // namespace kolbrix
