/*
 * Shows the result of a match, what it earned or cost, and the ways on from there. Setup fills the
 * panel in one pass: ShowResult for the score and the sounds, ShowRewards for cups and gold, then
 * the choice of buttons. ShowRewards leaves the payout in `paid_` and the drawn factor in
 * `multiplier`, which the video's reward and the career road use later. The ordinary payout is
 * only displayed here; the one sum added to the profile is the video's extra gold.
 */
#include "match/screens/PanelGameover.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/Lists.h"
#include "core/audio/Sound.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleEffect.h"
#include "match/GameDirector.h"
#include "match/footballers/PlayerController.h"
#include "match/screens/ClubPlate.h"
#include "match/screens/PanelGame.h"
#include "match/tutorial/TutorialManager.h"
#include "progression/career/CareerRoad.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/Report.h"
#include "ui/kit/Palette.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

using Structs::GAME_RESULT;

constexpr const char* kMultiplyVideo = "MULTIPLYVIDEO";
constexpr float kEndMusicVolume = 0.5F;
constexpr int kTutorialCups = 10;
constexpr int kTieDivisor = 3;

int DrawMultiplier() {
    // Repeats in the list are the weights: two 6s, three 8s and five 10s among ten entries.
    static constexpr std::array kOdds{6, 6, 8, 8, 8, 10, 10, 10, 10, 10};
    return Random::Game().Pick(kOdds);
}

std::string Signed(int amount) {
    // Negative numbers bring their own sign, and zero has none.
    return (amount > 0 ? "+" : "") + std::to_string(amount);
}

}  // namespace

Node& PanelGameover::Parent() {
    // On the menu's canvas, so it does not go when the match screen is hidden.
    return MenuCanvas();
}

void PanelGameover::OnDisable() {
    // Switched off with the panel, so that the next victory starts the effect from its beginning.
    vfxVictory->SetActive(false);
}

void PanelGameover::Setup(int goals1, int goals2, GAME_RESULT gameResult) {
    Show(0);
    ReportScreenView(SCREENS::Partido_Resultado, "Partido", "Resultado");
    StopMusic(&SoundBank::gameMusic);
    PlayMusic(&SoundBank::gameEndMusic, /*loop=*/true, kEndMusicVolume);

    ShowResult(goals1, goals2, gameResult);
    ShowRewards(gameResult);
    panelScores->SetActive(true);
    panelRewards->SetActive(true);
    panelCareer->SetActive(false);
    homeButton->SetActive(true);
    retryButton->SetActive(false);
    nextButton->SetActive(false);
    // An event is played away from the career, and the tutorial has its own way there.
    careerButton->SetActive(Profile().tutorialDone && !GameDirector::instance->isEventMatch);

    if (Profile().tutorialDone) {
        ShowInterstitialAd(*this, "GAMEOVER");
    } else {
        // Started on GameManager, so the routine does not depend on this panel staying open.
        GameManager::instance->StartRoutine(CompleteTutorialPhase());
    }
    if (goldBack->IsActive()) ReportAdOffered(kMultiplyVideo);
}

void PanelGameover::ShowResult(int goals1, int goals2, GAME_RESULT gameResult) {
    const bool won = gameResult == GAME_RESULT::WIN_P1;
    const bool lost = gameResult == GAME_RESULT::WIN_P2;
    // The name of the result picks both the text and the ribbon, so a new result needs a "Match_"
    // key and a "Ribbon_" sprite to go with it.
    result->SetKey("Match_" + NameOf(gameResult));
    ribbon_->SetSprite("Ribbon_" + NameOf(gameResult));
    score1->SetNumber(goals1);
    score2->SetNumber(goals2);
    home_->Show(*GameDirector::instance->player1->playerAspect);
    away_->Show(*GameDirector::instance->player2->playerAspect);
    rays_->SetActive(won);
    vfxVictory->SetActive(won);
    if (won) PlaySfx(&SoundBank::victory);
    if (lost) PlaySfx(&SoundBank::lose);
}

PanelGameover::Payout PanelGameover::PayoutOf(GAME_RESULT gameResult) {
    // A promotion has already moved the profile on from the stadium that paid.
    const int played = Profile().stadiumIndex() - (Profile().newStadium ? 1 : 0);
    // With a promotion just made, a stadium index of 3 means that the match was played in stadium
    // 2.
    const StadiumsSettings::StadiumIndex& stadium = At(GameInfo().stadiumsSettings->stadiums, played);
    const Structs::TutorialPhases phase = TutorialManager::CurrentPhase();
    const bool inTutorial = phase > TutorialManager::kLastLesson && phase <= Structs::TutorialPhases::Wait30SGoHome;
    // A defeat costs cups and names no gold.
    if (gameResult == GAME_RESULT::WIN_P2) return {.cups = inTutorial ? -kTutorialCups : -stadium.loseCups};
    const int divisor = gameResult == GAME_RESULT::TIE ? kTieDivisor : 1;
    // Whole division rounds down: a tie in the tutorial gives 10 / 3, which is 3 cups. The
    // tutorial replaces the stadium's cups but not its gold.
    return {.cups = (inTutorial ? kTutorialCups : stadium.winCups) / divisor, .gold = stadium.winGold / divisor};
}

void PanelGameover::ShowRewards(GAME_RESULT gameResult) {
    const bool isEvent = GameDirector::instance->isEventMatch;
    const bool paysGold = !isEvent && gameResult != GAME_RESULT::WIN_P2;
    // Worked out for an event too, though its cups and gold are then hidden.
    paid_ = PayoutOf(gameResult);
    cupsBack->SetActive(!isEvent);
    cupsText->SetText(Signed(paid_.cups));
    cupsText->color = paid_.cups < 0 ? palette::kCoral : kWhite;
    goldBack->SetActive(paysGold);
    goldText->SetText(Signed(paid_.gold));
    stadiumBack->SetActive(Profile().newStadium);
    stadiumPicture_->SetSprite(fmt::format("StadiumThumb{:02}", Profile().stadiumIndex() + 1));

    multiplier = DrawMultiplier();
    multiplyButton->SetActive(paysGold && Profile().tutorialDone);
    multiplyText->SetText("x" + std::to_string(multiplier));
}

Routine PanelGameover::CompleteTutorialPhase() {
    // Lets Setup and the rest of the frame finish before the tutorial moves on. ShowRewards has by
    // then read the phase in which the match was played.
    co_await EndOfFrame();
    TutorialManager::instance->CompletePhase();
}

void PanelGameover::OnMultiplyVideo() {
    WatchRewardedVideo(*this, kMultiplyVideo, [this] { OnGetReward(); });
}

void PanelGameover::OnGetReward() {
    // The visible button stands for a reward not yet claimed. Hiding it first means that a second
    // call pays nothing.
    if (!multiplyButton->IsActive()) return;
    multiplyButton->SetActive(false);
    goldText->SetNumber(paid_.gold * multiplier);
    goldBurst_->Play();
    PlaySfx(&SoundBank::purchaseSound);
    // The single payout counts as already in the profile, so only the difference is added. With 30
    // gold and a factor of 8 the label reads 240 and the profile gains 210.
    Profile().SetGold(Profile().gold() + paid_.gold * (multiplier - 1));
    Profile().Save();
}

void PanelGameover::PlayAgain() {
    ReportGuiUse("BUTTON_PLAYAGAIN");
    StopMusic(&SoundBank::gameEndMusic);
    // The profile is made ready before the match is started from it.
    Profile().PrepareMatch();
    MenuDirector::instance->StartMatch(0, /*isEvent=*/false, -1, -1);
}

void PanelGameover::GoHome() {
    MenuDirector::instance->GoHome();
}

void PanelGameover::ShowCareerProgression() {
    panelScores->SetActive(false);
    panelRewards->SetActive(false);
    panelCareer->SetActive(true);
    homeButton->SetActive(true);
    retryButton->SetActive(true);
    nextButton->SetActive(false);
    careerButton->SetActive(false);
    // Called once the career panel is active, with the same cups that the rewards showed, negative
    // after a defeat.
    road->ShowAdvance(paid_.cups);
}

}  // namespace kolbrix
