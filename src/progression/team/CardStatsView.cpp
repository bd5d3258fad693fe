/*
 * Puts a card's stats on the widgets that Build has made: figures at once, bars and polygons by a
 * short tween from whatever they show now. Show fills the list and the radar together, so
 * ToggleInfo only has to swap which panel is active.
 */
#include "progression/team/CardStatsView.h"

#include "core/Lists.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonGraph.h"
#include "engine/ui/Text.h"

namespace kolbrix {
namespace {

constexpr float kMorphTime = 0.25F;

// Stats that are none give 0, so the bar or polygon of a missing level shrinks to nothing.
float Share(const std::optional<CardPlayerStats>& stats, int stat) {
    return stats ? Clamp01(static_cast<float>(stats->GetStatByNumber(stat)) / CardPlayerStats::kHighest) : 0;
}

void Morph(PolygonGraph& graph, const std::optional<CardPlayerStats>& stats) {
    // A tween left from the card shown before would go on writing the same distances.
    tween::KillAllOf(graph);
    for (std::size_t corner = 0; corner < graph.distances.size(); ++corner) {
        // Corners follow kRadarCorners, not the order of Stats: corner 0 takes HighShot.
        tween::Field(graph, graph.distances[corner], Share(stats, ToInt(kRadarCorners[corner])), kMorphTime);
    }
}

void Morph(Image& bar, float share) {
    tween::KillAllOf(bar);
    tween::Field(bar, bar.fillAmount, share, kMorphTime);
}

void ShowValue(Text& label, int value) {
    label.SetNumber(value);
    label.color = GameInfo().gameSettings->GetColorBig(value);
}

}  // namespace

void CardStatsView::Show(const CardPlayerStats& stats, const std::optional<CardPlayerStats>& next,
                         const std::optional<CardPlayerStats>& top) {
    for (int stat = 0; stat < Count(widgets_); ++stat) {
        const StatWidgets& widgets = At(widgets_, stat);
        ShowValue(*widgets.inList.value, stats.GetStatByNumber(stat));
        ShowValue(*widgets.onRadar.value, stats.GetStatByNumber(stat));
        Morph(*widgets.bar, Share(stats, stat));
        Morph(*widgets.upgradeBar, Share(next, stat));
    }
    // Without a next level the card is compared with itself, so each gain is 0 and its label is
    // hidden.
    FillUpgradeStats(stats, next.value_or(stats));
    ShowValue(*averageText, CardPlayerStats::GetAverageStats(stats));
    Morph(*baseStatsGraph, stats);
    Morph(*upgradeStatsGraph, next);
    Morph(*endStatsGraph, top);
}

void CardStatsView::FillUpgradeStats(const CardPlayerStats& current, const CardPlayerStats& upgraded) {
    for (int stat = 0; stat < Count(widgets_); ++stat) {
        const int gain = upgraded.GetStatByNumber(stat) - current.GetStatByNumber(stat);
        for (const Readout& readout : {At(widgets_, stat).inList, At(widgets_, stat).onRadar}) {
            // From 60 to 63 shows "+3".
            readout.gain->SetActive(gain > 0);
            readout.gain->SetText("+" + std::to_string(gain));
        }
    }
}

void CardStatsView::ShowGraphs(bool graphs) {
    panelGraphs->SetActive(graphs);
    panelStats->SetActive(!graphs);
}

void CardStatsView::ToggleInfo() {
    ShowGraphs(!panelGraphs->IsActive());
}

}  // namespace kolbrix
