/*
 * Runs the settings panel: it flips sound, steps through languages, opens links and keeps the
 * account's consents. A consent row is one index shared by `ids`, `consentStates` and
 * `consentTexts`. Taps and news from the service both go through ShowConsent and then
 * BuildConsentList, but only a tap sends the result, so what the service reports is not echoed
 * back to it.
 */
#include "ui/settings/PanelSettings.h"

#include <algorithm>

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/net/Url.h"
#include "engine/text/Localization.h"
#include "platform/Platform.h"
#include "services/account/Services.h"
#include "services/account/WebViewFlow.h"
#include "services/analytics/PersistentDataObject.h"
#include "services/analytics/Report.h"
#include "ui/kit/SwitchButton.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

constexpr const char* kGranted = "True";
constexpr const char* kRefused = "False";

// Compares only the part before the dash, so "pt-BR" counts as "pt". A code without a dash is
// compared whole.
bool IsOffered(const Localization::Language& language) {
    constexpr std::string_view kOffered[] = {"es", "en", "fr", "pt"};
    return std::ranges::count(kOffered, language.code.substr(0, language.code.find('-'))) > 0;
}

}  // namespace

Node& PanelSettings::Parent() {
    return MenuDirector::instance->panelMenu->panelMain->GetNode();
}

void PanelSettings::Awake() {
    ids = Platform::Get().settings.consentIds;
    // Gives each row a definite state before the service reports. SetConsentOn compares with
    // "False", so a tap on a row left blank would refuse instead of grant.
    for (std::size_t row = 0; row < kConsentRows; ++row) ShowConsent(row, false);
    Services::LaunchData.Add(this, [this] { DestroyNode(); });
}

void PanelSettings::OnEnable() {
    SetLanguageLabel();
    SetInfoLabels();
    SetLabelSound();
    ReportScreenView(SCREENS::Configuracion);
    Listen(Services::GetConsents, &PanelSettings::UpdateConsents);
}

void PanelSettings::Start() {
    // Asks for the stored consents; UpdateConsents shows them row by row. Then the account button
    // that does not apply is hidden, as the two occupy the same place.
    Services::instance->UserConsents();
    (Services::instance->registrado ? iniciarSesionButton : cerrarSesionButton)->SetActive(false);
}

void PanelSettings::SetInfoLabels() {
    labVersion->SetText("V: " + Platform::Get().device.appVersion);
    labPlayerId->SetText("ID: " + PersistentDataObject::instance->GetString(STRING_PARAMS::userId) +
                         " ID2: " + Services::instance->id);
}

// Sound and language.

void PanelSettings::OnMusic() {
    GameManager::instance->isMusicOn = !GameManager::instance->isMusicOn;
    // Announced after the flag has changed, so that a listener which reads it finds the new value.
    EventsManager::CastChangeSound();
    SetLabelSound();
}

void PanelSettings::OnSFX() {
    GameManager::instance->isSoundOn = !GameManager::instance->isSoundOn;
    EventsManager::CastChangeSound();
    SetLabelSound();
}

void PanelSettings::SetLabelSound() {
    kit::ShowSwitch(*labMusic, GameManager::instance->isMusicOn, "IconMusic");
    kit::ShowSwitch(*labSound, GameManager::instance->isSoundOn, "IconSound");
}

void PanelSettings::OnLanguage() {
    Localization& localization = Localization::Get();
    const auto& languages = localization.Languages();
    const auto current = std::ranges::find(languages, localization.Current().code, &Localization::Language::code);
    // Steps to the following language and wraps round. With four languages, index 1 leads to 2,
    // while index 3 is one short of the end and leads to the first. A current code that is not in
    // the list also leads to the first.
    const Localization::Language& next = languages.end() - current > 1 ? *std::next(current) : languages.front();
    if (IsOffered(next)) localization.SetLanguage(next.code);
    SetLanguageLabel();
    EventsManager::CastChangeLanguage();
}

void PanelSettings::SetLanguageLabel() {
    labLanguage->SetKey("Label_Language" + Localization::Get().Current().name);
}

// Links.

std::string PanelSettings::MyEscapeURL(std::string_view url) {
    // A mail link takes no "+" for a blank, and this never writes one.
    return url::Escape(url);
}

void PanelSettings::OnHelp() {
    // Only the values are escaped; the "?", "&" and "=" between them must stay as they are to
    // divide the link into fields.
    OpenLink("mailto:" + Platform::Get().settings.supportMail +
             "?subject=" + MyEscapeURL("Support from Kolbrix Corvana") +
             "&body=" + MyEscapeURL("My ID: " + Profile().customPlayer.Name));
}

void PanelSettings::OnPrivacy() {
    OpenLink(Platform::Get().settings.privacyUrl);
}

void PanelSettings::OnLegalTerms() {
    OpenLink(Platform::Get().settings.legalUrl);
}

void PanelSettings::BorrarCuenta() {
    OpenLink(Platform::Get().settings.deleteAccountUrl);
}

// The fan account.

void PanelSettings::IniciarSesion() {
    WebViewFlow::Registrarse();
}

void PanelSettings::CerrarSesion() {
    if (Services::instance->registrado) Services::instance->CerrarSesionPost();
}

void PanelSettings::SetConsentOn(int id) {
    const auto row = static_cast<std::size_t>(id);
    // A refused row becomes granted and a granted one refused. `at` throws for a row out of range,
    // before ShowConsent indexes the arrays unchecked.
    ShowConsent(row, consentStates.at(row) == kRefused);
    BuildConsentList(/*send=*/true);
}

void PanelSettings::UpdateConsents(int consent, bool state) {
    const auto row = static_cast<std::size_t>(consent);
    // One test covers both ends: a negative number turns into a huge one in the cast, so -1 is
    // passed over just like 4.
    if (row >= kConsentRows) return;
    ShowConsent(row, state);
    BuildConsentList(/*send=*/false);
}

void PanelSettings::ShowConsent(std::size_t row, bool granted) {
    // State and label are set together here, so the switch shows what BuildConsentList will read.
    consentStates[row] = granted ? kGranted : kRefused;
    kit::ShowSwitch(*consentTexts[row], granted);
}

// Rebuilds both lists from all rows, so each id lands in exactly one of them. With ids a, b, c, d
// and only a and c granted, the lists are "a,c" and "b,d".
void PanelSettings::BuildConsentList(bool send) {
    consentedList.clear();
    notConsentedList.clear();
    for (std::size_t row = 0; row < kConsentRows; ++row) {
        std::string& list = consentStates[row] == kGranted ? consentedList : notConsentedList;
        list += list.empty() ? ids[row] : "," + ids[row];
    }
    if (send) Services::instance->SetUserConsents(consentedList, notConsentedList);
}

}  // namespace kolbrix
