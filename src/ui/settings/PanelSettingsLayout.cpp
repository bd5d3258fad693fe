/*
 * Lays out the settings popup: game and account cards on the left, consents on the right, links in
 * the footer. Section draws a card and answers the area under its heading, which the matching
 * Build method then fills. Those methods also store the handles that the panel's logic writes to
 * later, so Build has to come before any code that updates a label or switch. Positions are
 * centres measured from the named edge, so a change to one size usually means moving its
 * neighbours.
 */
#include "ui/kit/Kit.h"
#include "ui/kit/SwitchButton.h"
#include "ui/settings/PanelSettings.h"

namespace kolbrix {
namespace {

constexpr float kSectionWidth = 770;
constexpr float kHeaderHeight = 68;
constexpr float kMargin = 28;

/// A tinted card with a heading. Answers the room under the heading.
Node& Section(Node& parent, std::string name, const Box& box, std::string_view key, std::string_view icon) {
    Node& card = kit::Picture(parent, std::move(name), box, "Rounded", palette::kMist.WithAlpha(0.45F)).GetNode();
    kit::Picture(card, "icon", at::TopLeft(kMargin + 26, -40, 56, 56), icon);
    // Starts 100 units from the card's left edge, clear of the icon that ends at 82, and stops at
    // the margin of 28 on the right.
    kit::Caption(card, "heading", at::Top(36, -40, kSectionWidth - 128, 52),
                 kit::Strong(36).In(palette::kInk).Left().Upper(), key);
    // The side margins leave 714 of the 770 units for the rows; the sections below are measured to
    // that width.
    return kit::Group(card, "rows", at::Fill(kMargin, kHeaderHeight + 8, kMargin, 16));
}

/// Puts a button's name above it, and answers its box.
Box CaptionedSlot(Node& section, float x, float width, std::string_view key) {
    // The caption ends 46 units down and the button's box starts at 52, so the two do not touch.
    kit::Caption(section, "caption", at::Top(x, -24, width, 44), kit::Strong(32).In(palette::kFadedInk), key);
    return at::Top(x, -104, width, 104);
}

}  // namespace

void PanelSettings::Build() {
    const kit::DialogParts dialog = kit::Popup(*this, {1680, 920}, "Settings_Title");
    kit::CloseButton(dialog).OnClick(this, [this] { Hide(); });

    Node& paper = dialog.content;
    // Half a card plus 12 units, 397 in all: placed at plus and minus this, the cards leave a gap
    // of 24.
    constexpr float kColumn = kSectionWidth / 2 + 12;
    BuildGameSection(Section(paper, "game", at::Top(-kColumn, -132, kSectionWidth, 264), "Settings_Game", "IconBall"));
    // Starts 20 units below the game card and ends at 588, level with the foot of the consents
    // card.
    BuildAccountSection(
        Section(paper, "account", at::Top(-kColumn, -436, kSectionWidth, 304), "Settings_Account", "IconAccount"));
    BuildConsentSection(
        Section(paper, "consents", at::Top(kColumn, -294, kSectionWidth, 588), "Settings_Consents", "IconShield"));

    const kit::Type small = kit::Body(28).In(palette::kFadedInk).Loose();
    labVersion = kit::Label(paper, "labVersion", at::BottomLeft(110, 20, 200, 40), small.Left());
    labPlayerId = kit::Label(paper, "labPlayerId", at::BottomRight(-680, 20, 1340, 40), small.Right());
    // Ids are shown literally, so characters in them that look like colour tags are not taken for
    // markup.
    labPlayerId->style.colorTags = false;
    BuildLinks(dialog.footer);
    SetActive(false);
}

void PanelSettings::BuildGameSection(Node& section) {
    // The three slots fill the row's width of 714 with gaps of 12: -357 to -157, -145 to 55 and 67
    // to 357. A wider button has to take its room from the others.
    labMusic = kit::SwitchButton(section, "musicButton", CaptionedSlot(section, -257, 200, "Pause_Music"), "labMusic")
                   .OnClick(this, &PanelSettings::OnMusic)
                   .label;
    labSound = kit::SwitchButton(section, "soundButton", CaptionedSlot(section, -45, 200, "Pause_Sound"), "labSound")
                   .OnClick(this, &PanelSettings::OnSFX)
                   .label;
    PushButton& language = kit::SwitchButton(section, "languageButton",
                                             CaptionedSlot(section, 212, 290, "Settings_Language"), "labLanguage");
    // SetLabelSound gives the music and sound buttons their icons; nothing later does so for this
    // one.
    language.icon->SetSprite("IconLanguage");
    labLanguage = language.OnClick(this, &PanelSettings::OnLanguage).label;
}

void PanelSettings::BuildAccountSection(Node& section) {
    kit::Picture(section, "league", at::Left(88, 4, 196, 196), "LeagueLogo");
    Node& column = kit::Group(section, "column", at::Fill(204, 0, 0, 0));
    // Both account buttons use this one box, which works because Start hides one of them.
    const Box button = at::BottomBand(54, 104);
    iniciarSesionButton =
        kit::Button(column, "iniciarSesionButton", button, ButtonLook::Play, "Register_Button", "IconAccount")
            .OnClick(this, [] { IniciarSesion(); });
    cerrarSesionButton =
        kit::Button(column, "cerrarSesionButton", button, ButtonLook::Decline, "Settings_SignOut", "IconSignOut")
            .OnClick(this, [] { CerrarSesion(); });

    // Each note is its button's child, so as to be hidden with it.
    const kit::Type note = kit::Body(28).In(palette::kFadedInk).Left();
    // The positive offset lifts the note above the button's top edge, from 8 to 108 units over it.
    kit::Caption(iniciarSesionButton->GetNode(), "note", at::TopBand(58, 100), note, "Register_Text");
    kit::Caption(cerrarSesionButton->GetNode(), "note", at::TopBand(58, 100), note, "Settings_SignOutNote");
}

void PanelSettings::BuildConsentSection(Node& section) {
    // The order must match that of the consent ids in the settings and the row numbers the service
    // reports; otherwise a caption would stand beside another consent's switch.
    constexpr std::string_view kKeys[kConsentRows] = {"Consent_News", "Consent_Partners", "Consent_Profiling",
                                                      "Consent_Club"};
    constexpr float kRowPitch = 124;
    for (std::size_t row = 0; row < kConsentRows; ++row) {
        // Four rows of 124 units fill the 496 left under the heading. Centres run from -60 to
        // -432, and each plate is 112 high, which leaves 12 between rows.
        const Box place = at::TopBand(-60 - kRowPitch * static_cast<float>(row), kRowPitch - 12);
        Node& plate = kit::Picture(section, "row", place, "Rounded", palette::kPaper).GetNode();
        kit::Caption(plate, "caption", at::Fill(24, 6, 200, 6), kit::Body(31).Left(), kKeys[row]);
        // ShowConsent dereferences these handles, so each row needs one before Awake runs. The
        // callback copies `row`, since the loop's own variable is gone by the time of a tap.
        consentTexts[row] = kit::SwitchButton(plate, "consentButton", at::Right(-98, -2, 164, 92), "consentTexts")
                                .OnClick(this, [this, row] { SetConsentOn(static_cast<int>(row)); })
                                .label;
    }
}

void PanelSettings::BuildLinks(Node& footer) {
    // Only a size is given, so the placing of the buttons is left to the footer.
    const Box size = at::Size(376, 96);
    kit::Button(footer, "helpButton", size, ButtonLook::Neutral, "Settings_Help", "IconMail").OnClick(this, [] {
        OnHelp();
    });
    kit::Button(footer, "privacyButton", size, ButtonLook::Neutral, "Legal_Privacy", "IconShield").OnClick(this, [] {
        OnPrivacy();
    });
    kit::Button(footer, "legalButton", size, ButtonLook::Neutral, "Legal_Terms", "IconDocument").OnClick(this, [] {
        OnLegalTerms();
    });
    kit::Button(footer, "deleteAccountButton", size, ButtonLook::Panel, "Settings_DeleteAccount").OnClick(this, [] {
        BorrarCuenta();
    });
}

}  // namespace kolbrix
