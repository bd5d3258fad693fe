/*
 * Lets the user pick a favourite club and writes the choice to the profile. Setup fills the crests
 * from the roster and opens the panel, PickTeam marks a club and presents it, and SelectTeam saves
 * it and closes. Until a crest is picked the confirm button is unavailable. Opening and confirming
 * may complete a tutorial phase, subject to the check in EndPhase.
 */
#include "match/tutorial/PanelTeamSelector.h"

#include "core/Lists.h"
#include "core/ResourcesDirector.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "core/data/KolbrixData.h"
#include "core/profile/PlayerManager.h"
#include "engine/render/ParticleEffect.h"
#include "engine/text/Localization.h"
#include "match/tutorial/TeamItem.h"
#include "match/tutorial/TutorialManager.h"
#include "services/analytics/Report.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

using Phase = Structs::TutorialPhases;

/// A tutorial that has resumed behind the chooser must keep its place: the phases skipped would never be made up.
void EndPhase(Phase phase) {
    if (Profile().tutorialDone || TutorialManager::CurrentPhase() == phase) TutorialManager::instance->CompletePhase();
}

/// A club that has gone down is told apart from one the league does not know, such as an id from a damaged save.
std::string_view GreetingKey() {
    const TeamInfo* club = GameInfo().kolbrixData->GetTeam(Profile().playerTeam());
    if (!club) return "TeamSelector_Unknown";
    return club->IsFirstDivision() ? "TeamSelector_Welcome" : "TeamSelector_Relegated";
}

}  // namespace

// Can run again on the same panel: it clears the old marks, brings the greeting back and hides the
// showcase before showing itself.
void PanelTeamSelector::Setup() {
    ReportFunnelStep(FTUE_STEP_NAME::TeamSelector);
    EndPhase(Phase::Init);
    ReportScreenView(SCREENS::Escudos);

    const std::vector<TeamInfo>& clubs = GameInfo().kolbrixData->teams;
    for (int i = 0; i < Count(teams); ++i) {
        TeamItem& item = *At(teams, i);
        item.selectedTeamIcon->SetActive(false);
        // Tile i belongs to club i of the whole roster. Tiles beyond its end, or for clubs outside
        // the first division, are hidden and not closed up in the list, so the indexes keep
        // matching.
        if (HasIndex(clubs, i) && At(clubs, i).IsFirstDivision()) {
            item.Setup(At(clubs, i).ID);
            item.GetNode().Find("clubName")->Get<Text>()->SetText(At(clubs, i).Name);
        } else {
            item.SetActive(false);
        }
    }
    // selectedTeam keeps its value from an earlier opening; the disabled button stops that old
    // choice from being confirmed without a new pick.
    selectButton->SetAvailable(false);
    greeting_->SetKey(GreetingKey());
    welcome_->SetActive(true);
    showcase_->SetActive(false);
    Show(0);
}

void PanelTeamSelector::PickTeam(const std::string& idTeam) {
    for (const Handle<TeamItem>& item : teams) item->ShowChosen(item->idTeam == idTeam);
    selectedTeam = idTeam;
    selectButton->SetAvailable(true);
    Showcase(idTeam);
}

void PanelTeamSelector::Showcase(const std::string& idTeam) {
    const KolbrixData& roster = *GameInfo().kolbrixData;
    // The id must be in the roster, as the result is used unchecked. Ids that Setup gives to the
    // tiles come from there.
    const TeamInfo& club = *roster.GetTeam(idTeam);
    const auto* entry = GameInfo().gameSettings->tutorialSettings.Find(idTeam);
    const PlayerInfo* footballer = entry ? roster.GetPlayer(entry->player.playerID) : nullptr;
    welcome_->SetActive(false);
    // Off and on again, for its entrance to play with every club.
    showcase_->SetActive(false);
    showcase_->SetActive(true);
    // A club without a tutorial entry, or whose entry names a footballer the roster lacks, is
    // shown with its first player. Its list must then not be empty.
    footballer_->Setup(footballer ? *footballer : club.Players.front(), 0, 0);
    crest_->sprite = ResourcesDirector::LoadTeamCrest(idTeam);
    clubName_->SetText(club.Name);
    cheer_->Play();
}

void PanelTeamSelector::SelectTeam() {
    PlayerManager& profile = Profile();
    // The profile gets the club in all three places before the offers are generated and the main
    // panel redraws the footballer, so that those steps find the new choice.
    profile.SetPlayerTeam(selectedTeam);
    profile.selectedTeam = selectedTeam;
    profile.customPlayer.TeamId = selectedTeam;
    profile.GenerateShopTeamChest(/*firstTime=*/true);
    profile.GenerateCharacterOffer(/*firstTime=*/true);
    MenuDirector::instance->panelMenu->panelMain->SetupPlayer();

    // Spaces are taken out of the reported name: "Blue Rovers" is sent as "BlueRovers".
    ReportFavouriteTeam(ReplaceAll(GameInfo().kolbrixData->GetTeam(selectedTeam)->Name, " ", ""));
    SetAnalytics(STRING_PARAMS::ftue_result, selectedTeam);
    ReportFunnelStep(FTUE_STEP_NAME::TeamSelected);
    EndPhase(Phase::SelectTeam);
    Hide();
}

}  // namespace kolbrix
