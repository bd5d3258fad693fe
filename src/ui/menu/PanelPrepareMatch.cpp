#include "ui/menu/PanelPrepareMatch.h"

#include "core/Lists.h"
#include "core/ResourcesDirector.h"
#include "core/audio/Sound.h"
#include "core/avatar/PlayerMenuAnimations.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "core/data/KolbrixData.h"
#include "core/profile/PlayerManager.h"
#include "engine/render/ParticleEffect.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameDirector.h"
#include "services/analytics/Report.h"
#include "ui/bars/TopButtons.h"
#include "ui/menu/OwnAvatar.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

constexpr float kOffScreen = 1800;
constexpr float kControlsSlideTime = 0.5F;
constexpr float kCurtainSlideTime = 1;
constexpr float kBarDelay = 0.1F;
constexpr float kStandX = 300;
constexpr float kRunTime = 2;
constexpr float kVsPulseTime = 0.5F;

/// In the tutorial each club is played with a footballer of its own, who is selected here.
const PlayerInfo& ChooseFootballer() {
    PlayerManager& profile = Profile();
    if (profile.selectedPlayer() != kCustomPlayerId && !profile.tutorialDone) {
        const auto* entry = GameInfo().gameSettings->tutorialSettings.Find(profile.selectedTeam);
        if (entry) profile.SetSelectedPlayer(entry->player.playerID);
    }
    const PlayerInfo* player = GameInfo().kolbrixData->GetPlayer(profile.selectedPlayer());
    return player ? *player : profile.customPlayer;
}

std::string LevelText(int level) {
    return Tr("Level", "#", Profile().tutorialDone ? level : 1);
}

void ShowClub(const TeamInfo* club, Text& name, Image& crest) {
    name.SetText(club ? club->Name : "");
    crest.sprite = club ? ResourcesDirector::LoadTeam(club->ID) : Sprite();
}

}  // namespace

void PanelPrepareMatch::Awake() {
    for (const Handle<Node>& node : {backgroundFront, panelMatch, closeButton, playerTransform, playerNameTransform,
                                     rivalTransform, rivalNameTransform}) {
        marks_.push_back({node, node->position});
    }
}

void PanelPrepareMatch::OnEnable() {
    playerRender->SetActive(true);
    Setup();
    if (Profile().tutorialDone) ReportScreenView(SCREENS::Partido_Previa, "Partido", "Previa");
}

void PanelPrepareMatch::Setup() {
    StopSlides();
    vs->SetActive(false);
    searching->alpha = 1;
    for (const Mark& mark : marks_) mark.node->position = mark.position;
    // Shown once there is a rival to name.
    rivalNameTransform->SetActive(false);
    // The tutorial's first match cannot be called off, so it offers no way to.
    closeButton->SetActive(Profile().tutorialDone);
    PanelMain& home = *MenuDirector::instance->panelMenu->panelMain;
    home.ActivateHand(home.matchHand->IsActive());

    const PlayerInfo& player = ChooseFootballer();
    ShowOwnAvatar(*playerRender, player);
    ShowClub(GameInfo().kolbrixData->GetTeam(Profile().selectedTeam), *teamName, *teamIcon);
    selectedPlayerLevel->SetText(LevelText(OwnLevel(player)));
    selectedPlayerName->SetText(player.Name);
    StartMatchmaking();
}

void PanelPrepareMatch::StartMatchmaking() {
    ReportGuiUse("BUTTON_PREPARE_MATCH");
    playVFX->Play();
    MenuDirector::instance->panelMenu->topButtons->Hide(kBarDelay);
    slides_.push_back(tween::MoveY(panelMatch, -kOffScreen, kControlsSlideTime));
    slides_.push_back(tween::MoveY(backgroundFront, kOffScreen, kCurtainSlideTime));

    playerMenuAnimations->Run();
    playerTransform->scale.x = -1;
    RunIn(*playerTransform, *playerNameTransform, -kStandX, &PanelPrepareMatch::PrepareRival);
    GameDirector::instance->accumPlayerGoals = 0;
}

void PanelPrepareMatch::PrepareRival() {
    playerMenuAnimations->FinishRun();
    playerMenuAnimations->ResetAnimMenu();
    playerTransform->scale.x = 1;

    const KolbrixData& roster = *GameInfo().kolbrixData;
    const auto [teamIndex, playerIndex] = roster.GetTeamAndPlayerIndex(Profile().PrepareMatch());
    const PlayerInfo& rival = *roster.GetPlayer(teamIndex, playerIndex);
    rivalRender->Setup(rival, 0, 0);
    ShowClub(&At(roster.teams, teamIndex), *rivalTeamName, *rivalTeamIcon);
    selectedRivalLevel->SetText(LevelText(Profile().currentRivalLevel));
    selectedRivalName->SetText(rival.Name);

    rivalNameTransform->SetActive(true);
    rivalMenuAnimations->Run();
    slides_.push_back(tween::Fade(*searching, 0, kControlsSlideTime));
    // The way back stays while the rival is sought, and goes once one is found.
    slides_.push_back(tween::MoveY(closeButton, kOffScreen, kControlsSlideTime));
    RunIn(*rivalTransform, *rivalNameTransform, kStandX, &PanelPrepareMatch::StartMatch);
}

void PanelPrepareMatch::StartMatch() {
    const bool tutorialDone = Profile().tutorialDone;
    if (tutorialDone) ReportScreenView(SCREENS::Partido_Inicio, "Partido", "Inicio");
    rivalMenuAnimations->FinishRun();
    rivalMenuAnimations->ResetAnimMenu();
    PlaySfx(&SoundBank::vsSound);
    vs->SetActive(true);
    tween::Scale(vs, kVsPulseScale, kVsPulseTime).SetEase(Ease::InOutSine).SetLoops(2, Loop::Yoyo);
    MenuDirector::instance->StartMatch(tutorialDone ? 1 : 3, /*isEvent=*/false, -1, -1);
}

void PanelPrepareMatch::Hide() {
    StopSlides();
    Hide(/*obligue=*/false, 0);
    playerRender->SetActive(false);
}

void PanelPrepareMatch::Cancel() {
    if (!Profile().tutorialDone) return;
    Hide();
    MenuDirector::instance->panelMenu->topButtons->Show(kBarDelay);
}

void PanelPrepareMatch::RunIn(Node& avatar, Node& nameBlock, float x, void (PanelPrepareMatch::*next)()) {
    slides_.push_back(tween::MoveX(nameBlock, x, kRunTime).SetEase(Ease::InOutSine));
    slides_.push_back(
        tween::MoveX(avatar, x, kRunTime).SetEase(Ease::InOutSine).OnComplete(this, [this, next] { (this->*next)(); }));
}

void PanelPrepareMatch::StopSlides() {
    // A run that was left going would start a second match when it ended.
    for (const Tween& slide : std::exchange(slides_, {})) slide.Kill();
}

}  // namespace kolbrix
