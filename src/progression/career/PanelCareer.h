#pragma once

#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class CareerRoad;
class Image;
class PushButton;
class Text;

/// The career screen: the stadium reached, what a win there brings, and the road of milestones.
class PanelCareer : public LazyPanel<PanelCareer> {
public:
    static constexpr const char* kName = "PanelCareer";
    static Node& Parent();
    void Build();

    void Setup();

    Handle<PushButton> closeButton;
    /// Holds the tiles, `careerRewardItems`.
    Handle<CareerRoad> road;

protected:
    void OnEnable() override;

private:
    void BuildBanner(Node& content);
    /// Has the scenery follow the road from one stadium to the next.
    void OnUpdate();

    Handle<Image> stadiumBackground;
    Handle<Text> stadiumName;
    Handle<Text> venueName;
    Handle<Text> winCups;
    Handle<Text> winGold;
    /// The stadium that the view has passed, and over it the one that it is coming to.
    Handle<Image> vista;
    Handle<Image> nextVista;
};

}  // namespace kolbrix
