/*
 * Lays out the popup of app cards from one table. Build walks the table, has AppCard draw each
 * entry and ties the card to the entry's handler. The position in the table also picks the
 * picture, and the name picks the description, so a new app needs assets and text to match.
 */
#include "ui/kit/Kit.h"
#include "ui/kit/PopIn.h"
#include "ui/settings/PanelCorvanaApps.h"

namespace kolbrix {
namespace {

struct AppEntry {
    const char* name;
    // A pointer to the member function that runs when the card is tapped.
    void (PanelCorvanaApps::*open)();
};

// The order matters: the first entry becomes "app1" with the sprite "LeagueApp1", and so on.
constexpr AppEntry kApps[] = {
    {"Corvana", &PanelCorvanaApps::OnClickApp1}, {"Lexaro", &PanelCorvanaApps::OnClickApp2},
    {"Trivia", &PanelCorvanaApps::OnClickApp3},  {"Pulsemark", &PanelCorvanaApps::OnClickApp4},
    {"Quarn", &PanelCorvanaApps::OnClickApp5},   {"Quorvel", &PanelCorvanaApps::OnClickApp6},
};

// `name` is shown as it stands and also completes a text key: "Lexaro" takes its description from
// "Apps_Lexaro".
PushButton& AppCard(Node& grid, const std::string& number, const std::string& name) {
    PushButton& card = kit::TapArea(grid, "app" + number, at::Size(496, 300), "Panel");
    Node& face = *card.content;
    kit::Picture(face, "glow", at::Left(122, 10, 240, 240), "FxGlow", palette::kCyan.WithAlpha(0.5F));
    kit::Picture(face, "icon", at::Left(122, 8, 196, 196), "LeagueApp" + number);
    Node& column = kit::Group(face, "column", at::Fill(234, 26, 26, 32));
    kit::Label(column, "name", at::TopBand(-28, 56), kit::Heading(42).In(palette::kGold).Left(), name);
    kit::Caption(column, "text", at::Fill(0, 60, 0, 82), kit::Note().Wrapped().Left().Top(), "Apps_" + name);
    // Only a picture of a button: the whole card is the real one.
    Node& get = kit::Picture(column, "get", at::BottomBand(38, 80), "ButtonOk").GetNode();
    kit::Caption(get, "label", at::Fill(20, 4, 20, 22), kit::Heading(32).Upper(), "Apps_Get");
    return card;
}

}  // namespace

void PanelCorvanaApps::Build() {
    constexpr float kStagger = 0.05F;
    const kit::DialogParts dialog = kit::Popup(*this, {1660, 850}, "Apps_Title", kit::Footer::Without);
    kit::CloseButton(dialog).OnClick(this, [this] { Hide(); });
    kit::Caption(dialog.content, "subtitle", at::TopBand(-32, 60), kit::Body(38), "Apps_Subtitle");

    Node& grid = kit::Grid(dialog.content, "apps", at::Fill(0, 80, 0, 0), {20, 16}, 3).GetNode();
    int number = 0;
    for (const AppEntry& app : kApps) {
        // Raised before use, so the numbers run from 1 to 6 and the stagger below from 0.05 to
        // 0.30, which brings the cards in one after another.
        PushButton& card = AppCard(grid, std::to_string(++number), app.name).OnClick(this, app.open);
        kit::PopInWhenShown(card.GetNode(), kStagger * static_cast<float>(number));
    }
    SetActive(false);
}

}  // namespace kolbrix
