#include "ui/panels/RestoredSaveNotice.h"

#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "ui/panels/PanelCustomMessage.h"
#include "ui/popups/PopUpManager.h"

namespace kolbrix {
namespace {

void ShowRestoredSave() {
    const std::optional<DateTime> restoredFrom = Preferences::Get().RestoredFrom();
    if (!restoredFrom) return;
    const std::string when = restoredFrom->Format(Tr("SaveRestoredDate"));
    // Until the player answers, a message that takes the box's place leaves this one to be told at the next start.
    PanelCustomMessage::ShowMsg(Tr("SaveRestoredText", "#", when), Tr("SaveRestoredTitle"), Tr("Button_Accept"),
                                [] { Preferences::Get().ForgetRestore(); });
}

}  // namespace

void TellOfRestoredSave() {
    if (!Preferences::Get().RestoredFrom()) return;
    // A box of its own among the home screen's: it neither covers one that is up nor is covered by the next.
    PopUpManager::InTurn(ShowRestoredSave);
}

}  // namespace kolbrix
