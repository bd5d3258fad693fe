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

bool HomeTest::IsToastClearOfDialog(const std::string& dialog, const std::vector<std::string>& controls) {
    std::vector<std::string> parts{"titlePlate", "closeButton"};
    parts.insert(parts.end(), controls.begin(), controls.end());
    return std::ranges::all_of(parts, [&](const std::string& part) {
        const bool isClear = IsToastClearOf(dialog + "/panelPunch/" + part);
        if (!isClear) ADD_FAILURE() << "the toast is on " << part << " of " << dialog;
        return isClear;
    });
}

}  // namespace kolbrix
