/*
 * Brings a test to the home screen and judges, from the driver's list of nodes in drawing order,
 * whether a toast hides something.
 */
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
    // The slash keeps a longer node name with the same ending from matching.
    const auto under = find('/' + subject);
    // A toast or subject that is not there counts as a failure too, so a misspelt name cannot
    // pass.
    if (toast == all.end() || under == all.end() || toast->rect.Overlaps(under->rect)) return false;
    // Nothing but its own words, and the device's own views, comes after: not the message box nor the overlay.
    const std::string words = toast->path + '/';
    // Starts behind the toast itself. Whatever is listed later is drawn over it.
    return std::all_of(toast + 1, all.end(), [&words](const Driver::UiNode& node) {
        return node.path.starts_with(words) || node.path.starts_with("Persistent/Application/StandInViews");
    });
}

bool HomeTest::IsToastClearOfDialog(const std::string& dialog, const std::vector<std::string>& controls) {
    std::vector<std::string> parts{"titlePlate", "closeButton"};
    parts.insert(parts.end(), controls.begin(), controls.end());
    return std::ranges::all_of(parts, [&](const std::string& part) {
        // The search stops at the first part that is covered, so one call reports one failure at
        // most.
        const bool isClear = IsToastClearOf(dialog + "/panelPunch/" + part);
        if (!isClear) ADD_FAILURE() << "the toast is on " << part << " of " << dialog;
        return isClear;
    });
}

}  // namespace kolbrix
