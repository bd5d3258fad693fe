/*
 * Keeps each number on the top bars in step with one amount of the profile. Enabling a counter
 * writes the present amount and then listens to the matching event, whose values go straight to
 * the text. `Awake` has to come before any `SetLabel`, which uses the `label` it finds.
 */
#include "ui/bars/UpdateLabel.h"

#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/ui/Text.h"

namespace kolbrix {
namespace {

using Structs::CardRarity;

// Answers 0 until the profile is ready, as `cardsManager` is used without a test.
int Tokens(CardRarity rarity) {
    return Profile().IsReady() ? Profile().cardsManager->Tokens(rarity) : 0;
}

}  // namespace

void UpdateLabel::Awake() {
    label = GetNode().Get<Text>();
}

void UpdateLabel::SetLabel(std::string_view text) {
    label->SetText(text);
}

void CounterLabel::SetLabel(int amount) {
    label->SetNumber(amount);
}

// The amount is written first, since the event tells only of later changes.
void CounterLabel::Follow(EventsManager::ActionEventInt& changes, int amount) {
    SetLabel(amount);
    Listen(changes, [this](int shown) { SetLabel(shown); });
}

void UpdateGold::OnEnable() {
    Follow(EventsManager::OnChangeGold, Profile().gold());
}

void UpdateGems::OnEnable() {
    Follow(EventsManager::OnChangeGems, Profile().gems());
}

void UpdateCups::OnEnable() {
    Follow(EventsManager::OnChangeCups, Profile().cups());
}

void UpdateCommonTokens::OnEnable() {
    Follow(EventsManager::OnChangeCommonTokens, Tokens(CardRarity::Common));
}

void UpdateRareTokens::OnEnable() {
    Follow(EventsManager::OnChangeRareTokens, Tokens(CardRarity::Rare));
}

void UpdateEpicTokens::OnEnable() {
    Follow(EventsManager::OnChangeEpicTokens, Tokens(CardRarity::Epic));
}

void UpdateLegendaryTokens::OnEnable() {
    Follow(EventsManager::OnChangeLegendaryTokens, Tokens(CardRarity::Legendary));
}

}  // namespace kolbrix
