#pragma once

#include "progression/career/CareerManager.h"

namespace kolbrix {

class ScrollView;
struct Box;

/// The career's milestones along a scrolling bar, for the career screen and the result of a match. Made with
/// `Instantiate<CareerRoad>(name, box)`, in a box at least `kHeight` high.
class CareerRoad : public Component {
public:
    static constexpr float kHeight = 470;

    void Build(const Box& box);

    /// Shows where the player stands, and scrolls there.
    void Setup();
    /// The same after a match, with the bar moving on by the cups that it brought.
    void ShowAdvance(int cupsWon);
    /// The milestone in the middle of the view, with the fraction of the way to the next.
    float MilestoneInView() const;

    void Place(Placement& placement) override;

    Handle<ScrollView> scroll;
    Handle<Node> backProgress;
    Handle<Image> fillProgress;
    CareerManager::Tiles careerRewardItems;

private:
    void BuildBar(Node& line);
    void ScrollToReached();
    float ViewWidth() const;

    /// Rolls along at the head of the bar.
    Handle<Node> ball;
};

}  // namespace kolbrix
