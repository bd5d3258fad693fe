#pragma once

#include "core/data/Structs.h"
#include "ui/menu/MenuDirector.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class InputField;
class Text;

/// Asks whether the player likes the game, pays gems for either answer, and then asks for a rating or for feedback.
/// The profile keeps how far it got. `PopUpManager` opens it.
class PanelRateUs : public LazyPanel<PanelRateUs> {
public:
    static constexpr const char* kName = "PanelRateUs";
    static Node& Parent() { return MenuCanvas(); }

    void Build();
    /// Shows the step that the profile stands at; nothing once they are all done.
    void ShowRateUs();

    void OnClickLikeGame() { Answer(true); }
    void OnClickDislikeGame() { Answer(false); }
    void OnClickClaimReward();
    void OnClickLater();
    void OnClickRateUs();
    void OnClickSendFeedback();
    void OnClickCloseFeedback();

    Handle<PanelTransitions> panelQuestion;
    Handle<PanelTransitions> panelReward;
    Handle<PanelTransitions> panelLikeGame;
    Handle<PanelTransitions> panelDislikeGame;
    Handle<Text> rewardPanelTitle;
    int rewardAmount = 0;
    Handle<InputField> feedbackText;

private:
    void BuildQuestion();
    void BuildReward();
    void BuildRating();
    void BuildFeedback();
    void Answer(bool likes);
};

}  // namespace kolbrix
