/*
 * Chooses the home screen's greeting and queues whatever else wants to open there. ShowPopUp puts
 * a due rating request first and otherwise lets ShowPopUpTurn walk the rotation stored in the
 * profile. Separately, the InTurn family adds actions to one queue, which the OpenInTurn routine
 * empties one at a time whenever IsAPopUpUp finds the screen free. The rotation's place is saved
 * with the profile, while the queue lives in the manager and is lost with it.
 */
#include "ui/popups/PopUpManager.h"

#include <algorithm>

#include "core/profile/Managers.h"
#include "engine/Engine.h"
#include "progression/chests/PanelOpenChest.h"
#include "progression/events/PanelEvents.h"
#include "progression/gifts/PanelRewards.h"
#include "shop/offers/HandOut.h"
#include "shop/offers/PanelOffers.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"
#include "ui/menu/PanelPrepareMatch.h"
#include "ui/panels/PanelCustomMessage.h"
#include "ui/popups/PanelRateUs.h"
#include "ui/popups/PanelUpdateVersion.h"
#include "ui/settings/PanelCorvanaApps.h"

namespace kolbrix {
namespace {

using Structs::OfferTypes;
using Structs::PopUpTurn;
using Structs::RateUsStates;

// The rotation's length, with Videos2 as its last turn. A turn placed after it in the enum would
// be out of the rotation until this changes.
constexpr int kTurnCount = ToInt(PopUpTurn::Videos2) + 1;
constexpr int kWinsBeforeRating = 2;

// After "later" the request waits for a higher stadium than the one stored when it was last shown:
// stored at 2, it is due again at 3. A player who has not been asked needs the tutorial done and
// two wins.
bool IsRatingDue() {
    const PlayerManager& profile = Profile();
    if (profile.rateUsState == ToInt(RateUsStates::RateUsLater)) return profile.rateUsStadium < profile.stadiumIndex();
    // The game was closed between the answer and its gems.
    if (profile.rateUsState == ToInt(RateUsStates::LikeGameShown)) return true;
    return profile.rateUsState == ToInt(RateUsStates::NotShown) && profile.tutorialDone &&
           profile.statisticsManager->winMatches >= kWinsBeforeRating;
}

/// A quick finger can be on its way to a match before the pop-up's delay is over.
bool IsMatchUnderWay() {
    // Reads the menu director without a check, so ShowPopUp belongs to the menu scene, once the
    // main panel is there.
    const Node& home = MenuDirector::instance->panelMenu->panelMain->GetNode();
    return !home.IsActiveInHierarchy() ||
           (PanelPrepareMatch::IsIntantiate() && PanelPrepareMatch::instance->IsActive());
}

template <class Panel>
bool IsOpen() {
    return Panel::IsIntantiate() && Panel::instance->IsActive();
}

bool IsUp(const Handle<Node>& node) {
    return node && node->IsActive();
}

bool IsVideoTurn(PopUpTurn turn) {
    return turn == PopUpTurn::Videos0 || turn == PopUpTurn::Videos1 || turn == PopUpTurn::Videos2;
}

/// None when the turn's offer is not on sale.
std::optional<OfferTypes> OfferFor(PopUpTurn turn) {
    // The express and welcome offers exclude each other, since one needs expressOfferPassed to be
    // false and the other needs it true. The team offer lasts as long as the team still has good
    // players to unlock.
    const PlayerManager& profile = Profile();
    const DateTime now = DateTime::Now();
    const auto when = [](bool onSale, OfferTypes offer) { return onSale ? std::optional(offer) : std::nullopt; };
    switch (turn) {
        case PopUpTurn::SpecialOffer:
            return when(!profile.characterOfferBought && profile.endCharacterOffer > now, OfferTypes::CharacterPack);
        case PopUpTurn::TeamOffer:
            return when(!profile.cardsManager->GetGoodPlayersLocked(profile.playerTeam()).empty(),
                        OfferTypes::TeamPack);
        case PopUpTurn::ExpressOffer: return when(!profile.expressOfferPassed, OfferTypes::ExpressPack);
        case PopUpTurn::WelcomeOffer:
            return when(profile.expressOfferPassed && profile.endWelcomeOffer > now, OfferTypes::WelcomePack);
        case PopUpTurn::LegendaryOffer: return when(profile.nextLegendaryOffer < now, OfferTypes::LegendaryPack);
        default: return std::nullopt;
    }
}

void ShowOffer(OfferTypes offer) {
    MenuDirector::instance->panelMenu->OpenOfferPanel();
    PanelOffers::instance->Feature(offer);
}

}  // namespace

void PopUpManager::Awake() {
    if (ClaimInstance()) GetNode().KeepAcrossScenes();
}

void PopUpManager::ShowPopUp() {
    if (IsMatchUnderWay()) return;
    PlayerManager& profile = Profile();
    if (IsRatingDue()) {
        // Stored and saved before the panel opens, so that a "later" is measured from this stadium
        // even if the game is closed while the request is up.
        profile.rateUsStadium = profile.stadiumIndex();
        profile.Save();
        PanelRateUs::instance->ShowRateUs();
    } else if (profile.tutorialDone) {
        ShowPopUpTurn();
    }
}

void PopUpManager::ShowPopUpTurn() {
    // Leaves before the turn is touched, so the rotation resumes at the same place next time.
    if (PanelEvents::IsIntantiate()) return;
    // Looks at no more turns than the rotation has, so the loop ends even when there is nothing to
    // show.
    for (int examined = 0; examined < kTurnCount; ++examined) {
        const PopUpTurn turn = Profile().popUpTurn;
        // A stored turn outside the rotation opens nothing and is left as it is.
        if (ToInt(turn) < 0 || ToInt(turn) >= kTurnCount) return;
        // The turn is used up, and saved, before its pop-up opens, so closing the game meanwhile
        // does not bring the same one back. From turn 0, an offer that is not on sale leads to
        // turn 2, while a video turn without videos moves on by just one.
        IncreaseTurn();
        if (IsVideoTurn(turn)) {
            if (Profile().giftsManager->HasVideos()) return MenuDirector::instance->panelMenu->OpenRewardsPanel();
        } else if (const auto offer = OfferFor(turn)) {
            return ShowOffer(*offer);
        } else {
            // An offer that is not on sale takes the following turn with it.
            IncreaseTurn();
        }
    }
}

void PopUpManager::IncreaseTurn() {
    // The remainder takes the last turn back to 0.
    Profile().popUpTurn = static_cast<PopUpTurn>((ToInt(Profile().popUpTurn) + 1) % kTurnCount);
    Profile().Save();
}

void PopUpManager::InTurn(Action open) {
    Queue({std::move(open)});
}

void PopUpManager::InTurnForHome(Action open) {
    Queue({std::move(open), /*isHomeGreeting=*/true});
}

void PopUpManager::InTurnInsteadOfHome(Action open) {
    if (instance) {
        // The replacement keeps the greeting's place in the queue but not its mark, so a second
        // call finds no greeting and joins the end.
        const auto greeting = std::ranges::find_if(instance->waiting_, &Waiting::isHomeGreeting);
        if (greeting != instance->waiting_.end()) {
            *greeting = {std::move(open)};
            return;
        }
    }
    InTurn(std::move(open));
}

void PopUpManager::Queue(Waiting waiting) {
    if (!instance) return waiting.open();
    instance->waiting_.push_back(std::move(waiting));
    // A routine that is already running finds the new entry by itself, as its loop checks the
    // queue again after each turn. Starting another would open two at once.
    if (!instance->turns_.IsRunning()) instance->turns_ = instance->StartRoutine(instance->OpenInTurn());
}

bool PopUpManager::IsAPopUpUp() {
    if (!MenuDirector::instance) return false;
    const MenuDirector& director = *MenuDirector::instance;
    // A chest that an offer or a gift owes is part of the same moment, and is shown before anything else opens.
    return IsUp(director.panelRegistro) || IsUp(director.panelRegalo) || IsOpen<PanelCorvanaApps>() ||
           IsOpen<PanelOffers>() || IsOpen<PanelRewards>() || IsOpen<PanelRateUs>() || IsOpen<PanelUpdateVersion>() ||
           IsOpen<PanelOpenChest>() || HandOut::IsShowing() || PanelCustomMessage::IsShowing();
}

bool PopUpManager::IsOpeningOne() {
    return instance && !instance->waiting_.empty() && !IsAPopUpUp();
}

Routine PopUpManager::OpenInTurn() {
    while (!waiting_.empty()) {
        while (!MenuDirector::instance || IsAPopUpUp()) co_await NextFrame();
        // Taken only after the wait, so a greeting can still be replaced while something blocks
        // it. It leaves the queue before it runs, so an action that queues another puts it behind
        // those waiting, and one that fails is not tried again.
        const Action open = std::move(waiting_.front().open);
        waiting_.pop_front();
        // One that fails takes only its own turn: those after it are still shown.
        Engine::Survive(open);
        // What was opened takes a frame to be seen as up.
        co_await NextFrame();
    }
}

}  // namespace kolbrix
