/*
 * Builds the root with its shade and, under it, the four steps of the dialogue, each a panel with
 * its own transition. Every step starts hidden, and so does the root; `ShowRateUs` decides which
 * one appears. The buttons are tied here to the handlers that move the profile's state on.
 */
#include "ui/kit/Controls.h"
#include "ui/kit/PopIn.h"
#include "ui/popups/PanelRateUs.h"
#include "ui/rewards/RewardItem.h"

namespace kolbrix {
namespace {

constexpr int kGemsForAnswering = 10;
constexpr std::size_t kLongestFeedback = 400;

/// One step of the dialogue, hidden. They share one shade, which stays while they take turns.
kit::DialogParts AddStep(Node& root, std::string name, Handle<PanelTransitions>& step, std::string_view titleKey) {
    // Fills the caller's handle, through which `ShowRateUs` later shows and hides the step.
    step = root.AddChild(std::move(name)).Add<PanelTransitions>();
    const kit::DialogParts dialog = kit::Popup(*step, {1120, 700}, titleKey);
    // The popup comes with a shade of its own. It is removed in favour of the root's, which does
    // not blink as one step gives way to the next; `Appear` skips a shade that is not there.
    step->backgroundFadeForPunch->DestroyNode();
    // The root carries the popup layer for all the steps.
    step->GetNode().sortingOrder = 0;
    step->SetActive(false);
    return dialog;
}

PushButton& AddButton(const kit::DialogParts& dialog, std::string name, ButtonLook look, std::string_view key,
                      std::string_view icon = {}) {
    return kit::Button(dialog.footer, std::move(name), at::Size(420, kit::kDialogButton.y), look, key, icon);
}

}  // namespace

void PanelRateUs::Build() {
    kit::FadingPanel(*this);
    GetNode().sortingOrder = layer::kPopup;
    kit::Shade(GetNode());
    // Must be set before `BuildReward`, which puts the amount on the gems item.
    // `OnClickClaimReward` credits the same field, so the player gets what was shown.
    rewardAmount = kGemsForAnswering;
    BuildQuestion();
    BuildReward();
    BuildRating();
    BuildFeedback();
    SetActive(false);
}

void PanelRateUs::BuildQuestion() {
    const kit::DialogParts dialog = AddStep(GetNode(), "panelQuestion", panelQuestion, "RateUs_Title");
    // Closing here saves no state: the profile stays at this step, and the question is put again
    // the next time the dialogue opens.
    kit::CloseButton(dialog).OnClick(this, [this] { Hide(); });
    // The coach is cut off at the waist, so he stands on the footer.
    kit::Picture(dialog.content, "coach", at::BottomLeft(200, 194, 420, 420), "Coach");
    // The wide left margin keeps the text clear of the coach.
    kit::Caption(dialog.content, "question", at::Fill(440, 0, 10, 0), kit::Body(54), "RateUs_Question");
    AddButton(dialog, "dislikeButton", ButtonLook::Neutral, "RateUs_Dislike")
        .OnClick(this, &PanelRateUs::OnClickDislikeGame);
    AddButton(dialog, "likeButton", ButtonLook::Ok, "RateUs_Like", "IconHeart")
        .OnClick(this, &PanelRateUs::OnClickLikeGame);
}

void PanelRateUs::BuildReward() {
    // No title key yet: `ShowRateUs` sets one of two, depending on the answer.
    const kit::DialogParts dialog = AddStep(GetNode(), "panelReward", panelReward, {});
    rewardPanelTitle = dialog.title;
    rewardPanelTitle->GetNode().name = "rewardPanelTitle";
    kit::Rays(dialog.content, "rays", at::Left(240, 0, 470, 470), palette::kViolet.WithAlpha(0.5F));
    auto& gems = dialog.content.Instantiate<RewardItem>("gems", 300.0F);
    // The item is created with only its size, so its place is applied afterwards.
    at::Left(240, 16, 300, 300).ApplyTo(gems.GetNode());
    gems.Setup(Sprite::Load("Shop_GemsPack2"), rewardAmount);
    kit::Pulse(gems.GetNode(), 1.05F);
    kit::Caption(dialog.content, "thanks", at::Fill(480, 0, 10, 0), kit::Body(46), "RateUs_Reward");
    AddButton(dialog, "claimButton", ButtonLook::Ok, "Reward_Collect").OnClick(this, &PanelRateUs::OnClickClaimReward);
}

void PanelRateUs::BuildRating() {
    constexpr int kStars = 5;
    constexpr float kStagger = 0.08F;
    const kit::DialogParts dialog = AddStep(GetNode(), "panelLikeGame", panelLikeGame, "RateUs_RateTitle");
    Node& stars = kit::Row(dialog.content, "stars", at::TopBand(-120, 170), 8).GetNode();
    for (int star = 0; star < kStars; ++star) {
        Image& picture = kit::Picture(stars, "star", at::Size(170, 170), "IconStar");
        // Each star starts 0.08 seconds after the one before: 0, 0.08, 0.16, 0.24 and 0.32.
        kit::PopInWhenShown(picture.GetNode(), kStagger * static_cast<float>(star));
    }
    kit::Caption(dialog.content, "request", at::Fill(30, 220, 30, 0), kit::Body(44), "RateUs_RateText");
    // Saves `RateUsLater`, which brings the player back to this step another time.
    AddButton(dialog, "laterButton", ButtonLook::Neutral, "RateUs_Later").OnClick(this, &PanelRateUs::OnClickLater);
    AddButton(dialog, "rateButton", ButtonLook::Ok, "RateUs_Rate").OnClick(this, &PanelRateUs::OnClickRateUs);
}

void PanelRateUs::BuildFeedback() {
    const kit::DialogParts dialog = AddStep(GetNode(), "panelDislikeGame", panelDislikeGame, "RateUs_FeedbackTitle");
    // Unlike the question's cross, this one completes the dialogue, so feedback is not asked for
    // again. "Later" below keeps it open.
    kit::CloseButton(dialog).OnClick(this, &PanelRateUs::OnClickCloseFeedback);
    kit::Caption(dialog.content, "request", at::TopBand(-44, 84), kit::Body(42), "RateUs_FeedbackText");
    feedbackText = kit::TextArea(dialog.content, "feedbackText", at::Fill(10, 104, 10, 10), "RateUs_FeedbackHint");
    // Caps what the player can type, and so the length of the text that `OnClickSendFeedback`
    // hands to analytics.
    feedbackText->characterLimit = kLongestFeedback;
    AddButton(dialog, "laterButton", ButtonLook::Neutral, "RateUs_Later").OnClick(this, &PanelRateUs::OnClickLater);
    AddButton(dialog, "sendButton", ButtonLook::Ok, "RateUs_Send", "IconMail")
        .OnClick(this, &PanelRateUs::OnClickSendFeedback);
}

}  // namespace kolbrix
