/*
 * Builds the widget tree of the stats panel once and keeps the handles that Show later writes to.
 * The list and the radar are two sibling groups over the same area, and each fills its own half of
 * the entries in widgets_. The groups have to exist before BuildList and BuildRadar run, as these
 * hang their nodes under them.
 */
#include "core/Lists.h"
#include "progression/chests/Celebration.h"
#include "progression/team/CardStatsView.h"
#include "ui/kit/Controls.h"

namespace kolbrix {
namespace {

// Indexed by the value of Stats, so a name has to stand at its stat's place in that enum.
constexpr const char* kStatNodes[] = {"speed", "jump", "lowShot", "highShot", "size"};
constexpr int kCorners = std::size(kRadarCorners);
constexpr float kRadarSide = 256;

void FillTo(PolygonGraph& graph, float distance) {
    graph.distances.assign(kCorners, distance);
}

}  // namespace

void CardStatsView::Build() {
    Node& root = kit::Picture(GetNode(), "panel", at::Fill(), "Panel").GetNode();
    // Star and figure sit close to the edge, to leave the caption room to be read at phone size.
    kit::Picture(root, "star", at::TopLeft(54, -58, 76, 76), "IconStar");
    averageText = kit::Label(root, "averageText", at::TopLeft(136, -58, 100, 76), kit::Heading(60));
    averageVFX = celebration::Burst(averageText->GetNode(), "averageVFX", 110);
    kit::Caption(root, "averageCaption", at::TopLeft(258, -60, 152, 40), kit::Note().Upper().Left(), "Team_Average");
    kit::RoundButton(root, "infoButton", at::TopRight(-48, -60, 80, 80), ButtonLook::Neutral, "IconInfo")
        .OnClick(this, &CardStatsView::ToggleInfo);

    const Box view = at::Fill(18, 108, 18, 26);
    panelStats = kit::Group(root, "panelStats", view);
    panelGraphs = kit::Group(root, "panelGraphs", view);
    BuildList();
    BuildRadar();
    // Sets both panels, so the list that was just built starts out hidden behind the radar.
    ShowGraphs(true);
}

void CardStatsView::BuildList() {
    constexpr float kRowPitch = 86;
    for (int stat = 0; stat < kCorners; ++stat) {
        // One name leads to both the sprite and the text key of a stat, as "Icon" and "Stat_" are
        // put before it.
        const std::string name = NameOf(static_cast<Stats>(stat));
        const std::string node = kStatNodes[stat];
        StatWidgets& widgets = At(widgets_, stat);
        // The offsets run -46, -132, -218, -304 and -390 for the five rows.
        Node& row = kit::Group(*panelStats, "row", at::TopBand(-46 - kRowPitch * static_cast<float>(stat), 72, 8));
        kit::Picture(row, "icon", at::Left(34, 0, 68, 68), "Icon" + name);
        // The name may reach under the value's box, whose figures keep to its right: "REMATE BAIXO".
        kit::Caption(row, "name", at::TopLeft(191, -18, 222, 36), kit::Strong(27).Upper().Left(), "Stat_" + name);
        widgets.inList.value = kit::Label(row, node, at::TopRight(-86, -18, 64, 40), kit::Strong(32).Right());
        widgets.inList.gain = kit::Label(row, node + "Upgrade", at::TopRight(-24, -18, 52, 36),
                                         kit::Strong(28).Left().In(palette::kGreen));
        const kit::BarParts bar = kit::Bar(row, "bar", at::Fill(76, 38, 0, 2), palette::kGreen);
        widgets.upgradeBar = bar.fill;
        // The blue bar of the current level is a child of the green one for the next level and so
        // lies over it. Green shows only where the next level reaches further, which is the gain.
        widgets.bar = kit::Picture(bar.fill.GetNode(), "base", at::Fill(), "BarFill", palette::kBlue);
    }
}

void CardStatsView::BuildRadar() {
    Node& radar = kit::Group(*panelGraphs, "radar", at::Center(0, -4, kRadarSide, kRadarSide));
    const auto layer = [&radar](const char* name, Color fill, Color outline) -> PolygonGraph& {
        return kit::Radar(radar, name, at::Fill(), kCorners, fill, outline);
    };
    const Color grid = palette::kMist.WithAlpha(0.14F);
    FillTo(layer("fullStatsGraph", palette::kWell, palette::kFadedInk), 1);
    FillTo(layer("ring", kClear, grid), 2.0F / 3);
    FillTo(layer("ring", kClear, grid), 1.0F / 3);
    // These three are made from back to front: the top level, the next level, then the current
    // stats. In another order the larger polygons would cover the smaller ones, and the green rim
    // that shows the gain would be lost.
    endStatsGraph = layer("endStatsGraph", palette::kViolet.WithAlpha(0.4F), palette::kViolet);
    upgradeStatsGraph = layer("upgradeStatsGraph", palette::kGreen, palette::kGreen);
    baseStatsGraph = layer("baseStatsGraph", palette::kBlue, palette::kCyan);

    for (int corner = 0; corner < kCorners; ++corner) {
        const Stats stat = kRadarCorners[corner];
        const std::string node = kStatNodes[ToIndex(stat)];
        const Vec2 direction = PolygonGraph::Direction(corner, kCorners);
        // Half of 256 plus 22 puts the middle of each icon 150 units from the radar's centre.
        const Vec2 tip = direction * (kRadarSide / 2 + 22);
        Node& icon = kit::Picture(radar, "icon", at::Center(tip.x, tip.y, 62, 62), "Icon" + NameOf(stat)).GetNode();
        // The numbers lie on the side of the icon that is away from the graph.
        const float y = std::copysign(48.0F, direction.y);
        // The loop counts corners but widgets_ goes by Stats, so the index is translated here.
        // Using the corner itself would put a stat's figures under another stat's icon.
        Readout& readout = widgets_.at(ToIndex(stat)).onRadar;
        Node& numbers = kit::Row(icon, "numbers", at::Center(0, y, 104, 40), 0).GetNode();
        // The suffix keeps these nodes apart from the list's for the same stat, as "speed2" from
        // "speed".
        readout.value = kit::Label(numbers, node + "2", at::Size(56, 40), kit::Heading(34));
        readout.gain = kit::Label(numbers, node + "Upgrade2", at::Size(44, 36), kit::Heading(28).In(palette::kGreen));
    }
}

}  // namespace kolbrix
