/*
 * Builds the button for both home and match from one set of proportions. The chest's side comes
 * from the height of the box, and the words take the width that is left beside it. Both versions
 * get every part, because `Setup` writes to them without asking which exist; what a match has no
 * room for is only switched off.
 */
#include "engine/render/ParticleEffect.h"
#include "progression/chests/ChestPicture.h"
#include "progression/goals/GoalsChestButton.h"
#include "progression/goals/GoalsEffects.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Shine.h"

namespace kolbrix {

void GoalsChestButton::Build(const Box& box, bool inMatch) {
    isGame = inMatch;
    Node& root = GetNode();
    // Has to come before the root's size is read below.
    box.ApplyTo(root);
    back = kit::TapArea(root, "back", at::Fill(), "GoalChest").OnClick(this, &GoalsChestButton::OnClickGoalsChest);
    Node& face = *back->content;
    shinyUIMaterial = kit::Shine(face, "shinyUIMaterial", at::Fill(16, 8, 16, 22));

    // A height of 200 gives a side of 184, and one of 112 gives about 103.
    const float side = root.GetRect().Size().y * 0.92F;
    Node& place = kit::Group(face, "chestPlace", at::Left(side * 0.56F, side * 0.04F, side, side));
    // Goes in before the chest, so the glitter lies behind it.
    BuildEffects(place);
    const auto& chest = place.Instantiate<ChestPicture>("chest", at::Center(0, side * 0.08F, side, side));
    chestBaseIcon = chest.chestBase;
    chestTopIcon = chest.chestTop;
    locker = kit::Picture(place, "locker", at::Size(side * 0.5F, side * 0.5F), "IconLock").GetNode();

    // In a match there is room for the bar alone.
    Node& words = kit::Group(face, "words", at::Fill(side * 1.08F, 0, 26, 16));
    kit::Caption(words, "title", at::Center(-12, 52, words.GetRect().Size().x - 24, 46), kit::Heading(38).Upper(),
                 "GoalsChest_Title")
        .SetActive(!isGame);
    hint = kit::Label(words, "hint", at::Center(0, -52, words.GetRect().Size().x, 36), kit::Heading(27));
    // Nothing turns it on again in a match, though `Setup` still sets its text and colour there.
    hint->SetActive(!isGame);
    const Box bar = at::Size(words.GetRect().Size().x, 52);
    const kit::BarParts goals = kit::Bar(words, "fillAmount", bar);
    fillAmount = goals.fill;
    fillAmountText = goals.label;
    // Shares the goal bar's box and is added after it, so while the chest is closed it covers the
    // goals with the countdown.
    const kit::BarParts reload = kit::Bar(words, "reloadBack", bar, palette::kBlue);
    reloadBack = reload.root;
    reloadFill = reload.fill;
    reloadTime = reload.label;

    // A child of the root and not of the tap area's content, so it is a button of its own beside
    // the one that opens the chest.
    buttonInfo = kit::RoundButton(root, "buttonInfo", at::TopRight(-12, -10, 72, 72), ButtonLook::Neutral, "IconInfo")
                     .OnClick(this, &GoalsChestButton::OpenInfoPanel);
    // Last of the button, so over it, but on no layer of its own: a screen opened over home covers it too.
    goalChestHand = kit::Group(root, "goalChestHand", at::Left(side * 0.5F, -side * 0.1F, 0, 0));
    goalChestHand->Add<SpriteRenderer>(Sprite::Load("TutorialHand")).unitsPerUnit = 1.6F;
    goalChestHand->SetActive(false);
}

void GoalsChestButton::BuildEffects(Node& chest) {
    // A little wider than the chest, so that the glitter shows around it: about 212 for a side of
    // 184, and 254 for the gold.
    const float size = chest.size.y * 1.15F;
    greenParticles = AddGlitter(chest, "greenParticles", size, palette::kGreen);
    blueParticles = AddGlitter(chest, "blueParticles", size, palette::kCyan);
    pinkParticles = AddGlitter(chest, "pinkParticles", size, Color::Hex(0xFF7AD0));
    goldParticles = AddGlitter(chest, "goldParticles", size * 1.2F, palette::kPaper);

    Node& burst = chest.AddChild("goalParticles");
    // Lifts the burst over the chest, although it is added before it.
    burst.sortingOrder = 1;
    goalParticles = burst.Add<ParticleEffect>(ParticleSettings{.sprite = "FxStar",
                                                               .burst = 14,
                                                               .lifetime = {0.4F, 0.8F},
                                                               .speed = {200, 520},
                                                               .drag = 4,
                                                               .spin = {-300, 300},
                                                               .size = {24, 44},
                                                               .colors = {palette::kGold, kWhite}});
    // The ring goes off with the stars on the same `Play` and grows from 60 to 240 in 0.4 seconds.
    goalParticles->AddLayer(
        {.sprite = "FxRing", .additive = true, .burst = 1, .lifetime = 0.4F, .size = 60, .endScale = 4});
}

}  // namespace kolbrix
