#pragma once

#include <array>
#include <optional>

#include "core/data/PlayerInfo.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Image;
class ParticleEffect;
class PolygonGraph;
class Text;

/// The radar's corners, clockwise from the top.
inline constexpr Stats kRadarCorners[] = {Stats::HighShot, Stats::Size, Stats::Jump, Stats::Speed, Stats::LowShot};

/// The team screen's panel of a card's five stats and what its next level adds, as a radar or as a list.
class CardStatsView : public Component {
public:
    void Build();

    /// `next` is none for a card that is locked, `top` for one that never levels up.
    void Show(const CardPlayerStats& stats, const std::optional<CardPlayerStats>& next,
              const std::optional<CardPlayerStats>& top);
    void ShowGraphs(bool graphs);
    void ToggleInfo();

    Handle<ParticleEffect> averageVFX;

private:
    /// A stat's value and gain in one of the two views.
    struct Readout {
        Handle<Text> value;
        Handle<Text> gain;
    };
    struct StatWidgets {
        Readout inList;
        Readout onRadar;
        Handle<Image> bar;
        Handle<Image> upgradeBar;
    };

    void BuildList();
    void BuildRadar();
    void FillUpgradeStats(const CardPlayerStats& current, const CardPlayerStats& upgraded);

    Handle<Node> panelStats;
    Handle<Node> panelGraphs;
    Handle<Text> averageText;
    Handle<PolygonGraph> baseStatsGraph;
    Handle<PolygonGraph> upgradeStatsGraph;
    Handle<PolygonGraph> endStatsGraph;
    /// In the order of `Stats`.
    std::array<StatWidgets, std::size(kRadarCorners)> widgets_;
};

}  // namespace kolbrix
