/*
 * Keeps the roster panels' choices, the loaded roster and the screen in step. A stepper changes an
 * index, wrapped round its list, and the virtual Refresh then shows the result. In the player form
 * with a preview, Refresh also writes name, position and look into the record from Edited() and
 * draws the preview from that record.
 */
#include "tools/RosterTool.h"

#include <numeric>
#include <set>

#include "core/Lists.h"
#include "core/ResourcesDirector.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/GameInfoManager.h"
#include "engine/ui/InputField.h"
#include "shop/editor/ButtonItem.h"
#include "shop/editor/LookPicker.h"

namespace kolbrix {

KolbrixData& RosterTool::Roster() {
    return *GameInfo().kolbrixData;
}

// Ids of club members and free players go into one set, which is then probed upward from 1. With
// 1, 2 and 4 taken the answer is 3, or nothing if `highest` is 2.
std::optional<int> RosterTool::FreeId(int highest) {
    std::set<int> taken;
    const auto take = [&taken](const TeamInfo& club) {
        for (const PlayerInfo& member : club.Players) taken.insert(member.ID);
    };
    std::ranges::for_each(Roster().teams, take);
    take(Roster().freePlayers);
    for (int id = 1; id <= highest; ++id) {
        if (!taken.contains(id)) return id;
    }
    return std::nullopt;
}

std::vector<std::string> RosterTool::NamesOf(const std::vector<PlayerInfo>& players) {
    std::vector<std::string> names;
    for (const PlayerInfo& member : players) names.push_back(member.Name);
    return names;
}

void RosterTool::ShowTeam(Image& emblem, const TeamInfo* shown) {
    ShowEmblem(emblem, {}, shown ? shown->Name : "");
    // Must follow ShowEmblem, which sets the sprite too and would replace the crest.
    if (shown) emblem.sprite = ResourcesDirector::LoadTeam(shown->ID);
}

void RosterTool::ShowEmblem(Image& emblem, std::string_view sprite, std::string_view name) {
    emblem.SetSprite(sprite);
    // Needs a Text below the emblem's node; AddEmblemStepper puts one there.
    emblem.GetNode().GetInChildren<Text>()->SetText(name);
}

TeamInfo& PlayerFormTool::Team() const {
    return At(Roster().teams, teamIndex);
}

void PlayerFormTool::ChangeTeam(int step) {
    teamIndex = Wrapped(teamIndex + step, Count(Roster().teams));
    OnTeamChanged();
}

void PlayerFormTool::ChangeDemarcation(int step) {
    demarcationIndex = Wrapped(demarcationIndex + step, EnumCount<Structs::PlayerDemarcation>());
    Refresh();
}

void PlayerFormTool::Refresh() {
    ShowTeam(*team, &Team());
    demarcation->SetText(NameOf(Demarcation()));
}

void GenericPlayerTool::Refresh() {
    PlayerFormTool::Refresh();
    PlayerInfo* edited = Edited();
    player->SetActive(edited != nullptr);
    // Without a record the choices stay in the form and nothing is written.
    if (!edited) return;
    edited->Name = playerName->GetText();
    edited->Demarcation = Demarcation();
    look_.WriteTo(*edited);
    player->Setup(*edited, 0, 0);
}

void GenericPlayerTool::ShowGrid(Structs::ItemTypes kind) {
    constexpr float kIconSize = 0.9F;
    // The bare head takes the place of the last hair style and the last beard.
    std::vector<int> variants(
        static_cast<std::size_t>(Structs::VariantCount(kind) - (Look::CanGoWithout(kind) ? 1 : 0)));
    // Variants are numbered from 0: of 10 in a kind that can be left off, the grid offers 0 to 8.
    std::iota(variants.begin(), variants.end(), 0);
    openKind_ = kind;
    picker->Show(kind, std::move(variants), kIconSize, look_[kind]);
}

void GenericPlayerTool::ChangeItem(int position) {
    const ButtonItem& cell = picker->Mark(position);
    // The cell carries its own kind and variant, so `position` serves only to find it.
    look_[cell.itemType] = cell.index;
    Refresh();
}

}  // namespace kolbrix
