#pragma once

#include "engine/net/Http.h"
#include "engine/net/JsonView.h"
#include "engine/scene/Component.h"

namespace kolbrix {

/// The client of the fan-account service: configuration, sign-in, the server copy of the save, and
/// consents. It lasts the whole run. Every call returns at once and every request ends within ten
/// seconds. The profile must not be loaded before `loginOk`, and `session` must never be logged.
class Services : public Singleton<Services> {
public:
    /// Open the sign-on page at this address.
    static inline Event<const std::string&> LaunchSSO;
    /// A sign-on's tokens were accepted.
    static inline Event<> LaunchData;
    /// One consent, by its place in the service's list.
    static inline Event<int, bool> GetConsents;

    /// The start-up's chain: configuration, sign-on configuration, device login. However it goes, it
    /// ends with `loginOk` set and a whole number in `obsolete`; when it fails the player is a guest.
    void GetURl();
    static bool EsUsuarioViejo() { return true; }

    /// Uploads a save that has just been stored. One upload runs at a time; of those that wait, only
    /// the newest is sent. Until the server confirms it, the local save wins at this account's next login.
    void GuardaPartidaPost(std::string jsonPartida);
    /// Signs out, once the server holds the newest save. Only when the server agrees are the preferences wiped and
    /// the app closed.
    void CerrarSesionPost();

    /// Asks for the consents, which arrive through `GetConsents`.
    void UserConsents();
    /// Each list holds consent ids joined by commas.
    void SetUserConsents(const std::string& consented, const std::string& nonConsented);

    /// Starts a sign-on. Does nothing when the service has given no usable sign-on page.
    void NoRegistrado();
    /// Finishes a sign-on with the tokens of its deep link.
    void SendTokens(std::string access_token, std::string refresh_token);

    /// False on the first start of a local day, which it notes; true on the later ones.
    static bool AbrirPanelQuarn();
    /// A fresh IV and the AES cipher text, in hexadecimal. Throws std::invalid_argument for an empty text.
    static std::string Encriptacion(const std::string& plainText);

    std::string urlDEV = "https://fans-dev.league.example.com/fan";
    std::string urlRELEASE;  ///< From the services' settings.
    bool release = true;
    std::string urlService;
    std::string urlSSO;
    /// The version verdict; empty until the chain has one.
    std::string obsolete;

    std::string session;
    std::string id;
    std::string fanID;
    /// The save to load when signed in: the server's copy or, where that is empty or behind, the local one.
    std::string game_data;
    bool loginOk = false;
    bool registrado = false;
    bool gotTokens = false;
    bool puedoAbrirQuarn = false;

private:
    /// What a request came to. A success may still have no JSON, if it had no text at all.
    struct Answer {
        bool succeeded = false;
        /// The server itself said no, so it is known to have done nothing.
        bool wasRefused = false;
        JsonView json;
    };

    void Awake() override;
    void Start() override;

    Routine Get(std::string operation, Answer& answer);
    Routine Post(std::string operation, NamedTexts fields, Answer& answer);
    Routine Exchange(HttpRequest request, Answer& answer);
    HttpRequest NewRequest(const std::string& operation) const;

    Routine StartUpChain();
    void ReadConfiguration(const JsonView& answer);
    /// False, with nothing changed, for an answer that is no login.
    bool LoginCB(const JsonView& answer, bool afterSignOn);
    Routine SignOn(NamedTexts tokens);
    void SendTokensCB(const JsonView& answer);
    Routine SignOut();
    Routine UploadSaves();
    Routine ReadConsents();
    Routine WriteConsents(NamedTexts lists);

    std::string waitingUpload_;
    Task uploader_;
    Task login_;
    Task signOut_;
    /// While a login is out: an upload then could land on an account whose copy is about to be read.
    bool holdUploads_ = false;
};

}  // namespace kolbrix
