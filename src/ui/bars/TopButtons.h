// The two bars of counters along the top of the menu. The menu root owns them.
#pragma once

#include "engine/animation/Tween.h"

namespace kolbrix {

/// A bar that slides out of view upwards and back in. Of two slides, the one asked for last wins.
class SlidingBar : public Component {
public:
    /// Notes the height at which the bar rests, the first time only.
    void Init();
    void Show(float delay);
    void Hide(float delay);

    Handle<Node> rectTransform;
    float initPosY = 0;
    bool ready = false;

protected:
    void Start() override { Init(); }
    /// Makes this node an empty bar.
    void BuildBar();

private:
    void SlideTo(float y, Ease ease, float delay);

    Tween slide_;
};

/// Gold, gems and cups.
class TopButtons : public SlidingBar {
public:
    void Build();

    Handle<Node> iconCoin;
    Handle<Node> iconGem;
    Handle<Node> iconCup;
};

/// Gold and the four kinds of token, for the team screen.
class TopButtonsTokens : public SlidingBar {
public:
    void Build();

    Handle<Node> iconCoin;
    Handle<Node> iconCommonToken;
    Handle<Node> iconRareToken;
    Handle<Node> iconEpicToken;
    Handle<Node> iconLegendaryToken;
};

}  // namespace kolbrix
