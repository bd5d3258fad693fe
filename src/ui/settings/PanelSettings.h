#pragma once

#include <array>
#include <string>

#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class PushButton;
class Text;

/// The menu's settings: sound, language, help and legal pages, the fan account and its consents. The home screen owns
/// it. It reads the account once, so a sign-on discards it and the next opening makes a new one.
class PanelSettings : public LazyPanel<PanelSettings> {
public:
    static constexpr const char* kName = "PanelSettings";
    static constexpr std::size_t kConsentRows = 4;
    static Node& Parent();

    void Build();

    void OnMusic();
    void OnSFX();
    void OnLanguage();
    static void OnHelp();
    static void OnPrivacy();
    static void OnLegalTerms();
    /// Opens the page on which to ask for the account's deletion.
    static void BorrarCuenta();
    static void IniciarSesion();
    /// When the service agrees, this device forgets everything and the app closes.
    static void CerrarSesion();

    /// Switches a row over, and sends all of them.
    void SetConsentOn(int id);
    /// Shows what the service holds. A row that the panel does not have is passed over.
    void UpdateConsents(int consent, bool state);
    void BuildConsentList(bool send);

    void SetLanguageLabel();
    void SetInfoLabels();
    void SetLabelSound();
    static std::string MyEscapeURL(std::string_view url);

    Handle<Text> labMusic;
    Handle<Text> labSound;
    Handle<Text> labLanguage;
    Handle<Text> labVersion;
    Handle<Text> labPlayerId;
    /// Row by row: the service's id, "True" or "False", and the label that says "On" or "Off".
    std::array<std::string, kConsentRows> ids;
    std::array<std::string, kConsentRows> consentStates;
    std::array<Handle<Text>, kConsentRows> consentTexts;
    std::string consentedList;
    std::string notConsentedList;
    Handle<PushButton> iniciarSesionButton;
    Handle<PushButton> cerrarSesionButton;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void BuildGameSection(Node& section);
    void BuildAccountSection(Node& section);
    void BuildConsentSection(Node& section);
    void BuildLinks(Node& footer);
    void ShowConsent(std::size_t row, bool granted);
};

}  // namespace kolbrix
