#include "support/HomeTest.h"

#include <algorithm>

namespace kolbrix {

void HomeTest::LaunchHome(const Action& adjust) {
    Launch();
    EnterHome(*game, adjust, withPopUps);
}

bool HomeTest::IsToastClearOf(const std::string& subject) {
    const std::vector<Driver::UiNode> all = game->Ui();
    const auto find = [&all](const std::string& tail) {
        return std::ranges::find_if(all, [&tail](const Driver::UiNode& node) { return node.path.ends_with(tail); });
    };
    const auto toast = find("/PanelNotifications/notification");
    const auto under = find('/' + subject);
    if (toast == all.end() || under == all.end() || toast->rect.Overlaps(under->rect)) return false;
    // Nothing but its own words, and what lies over every scene (the message box, the device's views), comes after.
    return std::all_of(toast + 1, all.end(), [](const Driver::UiNode& node) {
        return node.path.starts_with("1_Menu/Canvas/PanelNotifications/") || node.path.starts_with("Persistent/");
    });
}

}  // namespace kolbrix
