/*
 * Builds a crest button and switches it between plain, chosen and dimmed. Setup gives it a club
 * and clears the dimming, so ShowChosen has to come after it. A tap passes the club's id to the
 * team screen or to the tutorial's chooser.
 */
#include "match/tutorial/TeamItem.h"

#include "core/ResourcesDirector.h"
#include "match/tutorial/PanelTeamSelector.h"
#include "match/tutorial/PanelTutorial.h"
#include "progression/team/PanelTeam.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {

void TeamItem::Build(float side) {
    GetNode().size = Vec2(side);
    teamButton = kit::TapArea(GetNode(), "teamButton", at::Fill());
    teamButton->OnClick(this, &TeamItem::OnClick);
    Node& face = *teamButton->content;
    icon = kit::Picture(face, "icon", at::Size(side, side));
    // Lies over the icon with the same sprite, so tinting it darkens the crest's shape and not the
    // square around it.
    locker = kit::Picture(icon->GetNode(), "locker", at::Fill(), {}, kClear);

    // The tick grows with the crest: a side of 200 gives a mark of 88, offset by 28. The alert
    // badge stays at 48.
    const float corner = side * 0.14F;
    const float mark = side * 0.44F;
    selectedTeamIcon =
        kit::Picture(icon->GetNode(), "selectedTeamIcon", at::BottomRight(-corner, corner, mark, mark), "IconCheck");
    selectedTeamIcon->SetActive(false);
    alertIcon = kit::Badge(icon->GetNode(), "alertIcon", at::TopRight(-corner, -corner, 48, 48)).GetNode().Get<Image>();
    alertIcon->SetActive(false);
}

void TeamItem::Setup(const std::string& id) {
    SetActive(true);
    teamButton->interactable = true;
    alertIcon->SetActive(false);
    idTeam = id;
    icon->sprite = locker->sprite = ResourcesDirector::LoadTeam(id);
    locker->color = kClear;
}

void TeamItem::ShowChosen(bool chosen) {
    constexpr float kDimmed = 0.4F;
    selectedTeamIcon->SetActive(chosen);
    locker->color = kBlack.WithAlpha(chosen ? 0 : kDimmed);
    teamButton->interactable = !chosen;
}

void TeamItem::OnClick() {
    // No club has been given before Setup.
    if (idTeam.empty()) return;
    // The item holds no link to its owner, so the team screen takes the tap whenever it exists.
    if (PanelTeam::IsIntantiate()) return PanelTeam::instance->SelectTeam(idTeam, false, 0);
    MenuDirector::instance->panelTutorial->panelTeamSelector->PickTeam(idTeam);
}

}  // namespace kolbrix
