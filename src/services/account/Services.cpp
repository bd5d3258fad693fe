/*
 * Talks to the fan-account server: finds its address, logs the device in, signs a player on or
 * out, uploads the save, and reads or writes consents. Requests from Get and Post go through
 * Exchange, which fills the caller's Answer, and the routines decide from it whether to go on.
 * Start-up and sign-on both end in LoginCB, which lets SaveSync choose between the local save and
 * the server's. The routines share holdUploads_, waitingUpload_ and registrado, so that
 * UploadSaves starts no upload while a login is still choosing.
 */
#include "services/account/Services.h"

#include "core/profile/DataManager.h"
#include "core/profile/PlayerManager.h"
#include "core/profile/SaveKeeper.h"
#include "core/util/PrefsHelper.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/net/Crypto.h"
#include "engine/net/Url.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"
#include "services/account/SaveSync.h"
#include "services/analytics/AnalyticsTelemetryManager.h"
#include "services/analytics/SinkSupport.h"
#include "services/backend/QXBConstants.h"
#include "services/backend/WebrequestManager.h"
#include "ui/menu/MenuDirector.h"
#include "ui/panels/PanelCustomMessage.h"

namespace kolbrix {
namespace {

constexpr float kTimeLimitSeconds = 10;
constexpr const char* kDailyPanelKey = "QuarnDiario";
constexpr const char* kVersionIsCurrent = "0";

// The dash matters: "es" and "es-MX" match, but "est", another language, does not.
bool IsSpanishDevice() {
    const std::string& culture = Platform::Get().device.cultureName;
    return culture == "es" || culture.starts_with("es-");
}

bool SaysNotLinked(const HttpResponse& response) {
    return response.status == HttpResponse::kBadRequest && response.body.find("User not linked") != std::string::npos;
}

// Meant for an exchange that did not succeed: if the response itself did not fail, the body must
// have been something other than JSON.
std::string DescribeFailure(const HttpResponse& response) {
    if (SaysNotLinked(response)) return response.ErrorText() + " (User not linked: the usual answer to a guest)";
    return response.Failed() ? response.ErrorText() : "The answer is not JSON";
}

void ReportAttribution(const std::string& name, const EventParams& params) {
    DropOnFailure("ATTRIBUTION ", [&] { Platform::Get().attribution.Report(name, params); });
}

std::string StoredGuestId() {
    return PrefsHelper::GetString(WebrequestManager::kGuestIdKey, "");
}

// A tap that changes nothing would otherwise leave the player guessing.
void TellWhyNothingHappened(const char* textKey, const char* titleKey) {
    PanelCustomMessage::ShowMsg(Tr(textKey), Tr(titleKey), Tr("Button_Accept"));
}

}  // namespace

void Services::Awake() {
    if (!ClaimInstance()) return;
    urlRELEASE = Platform::Get().settings.fanAccountUrl;
    urlService = release ? urlRELEASE : urlDEV;
}

void Services::Start() {
    puedoAbrirQuarn = AbrirPanelQuarn();
}

// True when today's date is already stored. The first call of a day stores it and returns false,
// so a second start on the same day gets true.
bool Services::AbrirPanelQuarn() {
    const std::string today = DateTime::Now().Format("yyyy-MM-dd");
    if (PrefsHelper::GetString(kDailyPanelKey, "") == today) return true;
    PrefsHelper::SetString(kDailyPanelKey, today);
    return false;
}

// Requests.

HttpRequest Services::NewRequest(const std::string& operation) const {
    const DeviceFacts& device = Platform::Get().device;
    HttpRequest request;
    request.url = urlService + "/" + operation;
    request.timeLimit = kTimeLimitSeconds;
    // Until LoginCB has stored a session, requests identify the device by its uuid alone.
    if (!session.empty()) request.headers.emplace_back("x-session", session);
    request.headers.emplace_back("x-uuid", device.uniqueIdentifier);
    request.headers.emplace_back("x-version", device.appVersion);
    request.headers.emplace_back("User-Agent", "Android");
    return request;
}

Routine Services::Get(std::string operation, Answer& answer) {
    return Exchange(NewRequest(operation), answer);
}

Routine Services::Post(std::string operation, NamedTexts fields, Answer& answer) {
    fields.emplace_back("uuid", Platform::Get().device.uniqueIdentifier);
    HttpRequest request = NewRequest(operation);
    request.method = HttpRequest::Method::Post;
    request.headers.emplace_back("x-language", IsSpanishDevice() ? "es" : "en");
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    request.body = url::EncodeForm(fields);
    return Exchange(std::move(request), answer);
}

// The request is moved into the routine, but the answer is a reference, so the caller must keep it
// alive until the routine ends. Callers here hold it in their own routine and await the call.
Routine Services::Exchange(HttpRequest request, Answer& answer) {
    const auto call = Platform::Get().http.Send(std::move(request));
    while (!call->isDone) co_await NextFrame();

    const HttpResponse& response = call->response;
    answer.json = response.Failed() ? JsonView() : JsonView::Parse(response.body);
    // A page from something in between, such as a hotel's network, is no acknowledgement.
    answer.succeeded = !response.Failed() && (answer.json.Exists() || response.body.empty());
    // Such a status proves that the server turned the call down. After a timeout or a server error
    // this stays false, and SignOn must then assume that the sign-on may have gone through.
    answer.wasRefused = response.status >= HttpResponse::kBadRequest && response.status < HttpResponse::kServerError;
    if (answer.succeeded) co_return;

    // A guest who has not signed in is told so on every call; only a service that is out of reach is a warning.
    const bool isNotLinked = SaysNotLinked(response);
    Log("Service Unavailable. Please try again later.001 # " + DescribeFailure(response),
        isNotLinked ? LogLevel::Info : LogLevel::Warning);
    if (isNotLinked) {
        loginOk = true;
        // While signed in, one such answer does not cut the local save off from its account. For a
        // guest it also clears the sign-on doubt, which lets uploads go out again.
        if (!registrado) SaveSync::ForgetAccount();
    }
}

// Start-up and login.

void Services::GetURl() {
    // Start-up and sign-on share login_, so the two never run at once.
    if (!login_.IsRunning()) login_ = StartRoutine(StartUpChain());
}

Routine Services::StartUpChain() {
    // A save uploaded before the login is settled could overwrite the server copy that Reconcile
    // is about to compare.
    holdUploads_ = true;
    Answer answer;
    co_await Get("config/url", answer);
    // Runs after a failure too: the answer is then empty, which leaves the address alone and
    // counts the version as current.
    ReadConfiguration(answer.json);

    // Each call reuses the answer and needs the one before it to have succeeded. This one already
    // goes to the address that ReadConfiguration may have set.
    if (answer.succeeded) co_await Get("config", answer);
    if (answer.succeeded) {
        const std::string page = answer.json["config"]["sso_url"].Text();
        if (url::IsHttps(page)) urlSSO = page;
        co_await Post("user/login", NamedTexts(), answer);
    }
    if (answer.succeeded) LoginCB(answer.json, /*afterSignOn=*/false);
    // Set even when the login failed, so it says that the attempt is over; registrado says whether
    // an account is signed in.
    loginOk = true;
    holdUploads_ = false;
}

void Services::ReadConfiguration(const JsonView& answer) {
    const auto verdict = answer["obsolete"].Int();
    obsolete = verdict ? std::to_string(*verdict) : kVersionIsCurrent;

    const std::string link = answer["link"].Text();
    if (url::IsHttps(link)) {
        // Both are replaced, so that the address in use and the one kept for this build kind
        // agree. An http link changes neither.
        urlService = link;
        (release ? urlRELEASE : urlDEV) = link;
    } else if (!link.empty()) {
        Log("The fan-account service named an address that is not https; it is ignored", LogLevel::Warning);
    }
}

// Returns false, with the sign-in state and the sign-on doubt untouched, when the answer names no
// account or its save is unusable. The fan id names the account where there is one, otherwise the
// plain id does.
bool Services::LoginCB(const JsonView& answer, bool afterSignOn) {
    using SaveSync::Outcome;
    const JsonView user = answer["user"];
    const std::string account = user["fan_id"].Text().empty() ? user["id"].Text() : user["fan_id"].Text();
    const Outcome outcome = account.empty() ? Outcome::Unusable : SaveSync::Reconcile(account, user["game_data"]);
    if (outcome == Outcome::Unusable) {
        Log("The fan-account login could not be used", LogLevel::Warning);
        return false;
    }

    SaveSync::SetSignOnInDoubt(false);
    id = user["id"].Text();
    fanID = user["fan_id"].Text();
    session = answer["session"].Text();
    // Read after Reconcile, which may just have replaced the local save with the server's.
    game_data = SaveSync::LocalSave();
    registrado = true;
    loginOk = true;
    gotTokens |= afterSignOn;
    // The queued save is older than the choice just made, and sending it would overwrite the copy
    // that was taken.
    if (outcome == Outcome::TookServerCopy) waitingUpload_.clear();
    // Comes after registrado is set, since UploadSaves confirms a save only if it was sent while
    // signed in.
    if (outcome == Outcome::LocalIsNewer) GuardaPartidaPost(game_data);
    if (!afterSignOn) return true;

    if (outcome == Outcome::TookServerCopy) {
        Log("Cargamos partida");
        PlayerManager::instance->dataManager->LoadData();
    } else {
        Log("Guardamos partida");
        PlayerManager::instance->dataManager->SaveData();
    }
    return true;
}

// Signing on and out.

void Services::NoRegistrado() {
    if (urlSSO.empty()) {
        Log("There is no sign-on page to open", LogLevel::Warning);
        TellWhyNothingHappened("SignInUnavailableText", "SignInUnavailableTitle");
        return;
    }
    LaunchSSO.Cast(urlSSO);
    AnalyticsTelemetryManager::instance->RegistrationEvent();
    // The first key does end with a blank.
    ReportAttribution("startregistration",
                      {{"guest_id ", StoredGuestId()}, {"client_id", QXBConstants::ID_CLIENT_ANDROID_PRO()}});
}

void Services::SendTokens(std::string access_token, std::string refresh_token) {
    // Tokens that arrive during start-up or another sign-on are dropped.
    if (login_.IsRunning()) return;
    login_ =
        StartRoutine(SignOn({{"access_token", std::move(access_token)}, {"refresh_token", std::move(refresh_token)}}));
}

Routine Services::SignOn(NamedTexts tokens) {
    while (uploader_.IsRunning()) co_await NextFrame();
    // The wait above lets a guest's upload finish first; from here on no new one may start until
    // the server has answered.
    holdUploads_ = true;
    const bool wasInDoubt = SaveSync::IsSignOnInDoubt();
    // Stored before the request goes out, so that a restart in the middle still finds the doubt.
    SaveSync::SetSignOnInDoubt(true);
    Answer answer;
    co_await Post("user/sso-login", std::move(tokens), answer);
    holdUploads_ = false;
    // A refusal settles only this attempt. If an earlier one was still in doubt, the device may be
    // linked through that, so the mark stays until a login succeeds.
    if (answer.wasRefused && !wasInDoubt) SaveSync::SetSignOnInDoubt(false);
    if (answer.succeeded) SendTokensCB(answer.json);
}

void Services::SendTokensCB(const JsonView& answer) {
    if (!LoginCB(answer, /*afterSignOn=*/true)) return;
    // Cast after LoginCB, so listeners find the ids, the session and the save already in place.
    LaunchData.Cast();
    if (Service<Scenes>().ActiveName() == "1_Menu") {
        MenuDirector::instance->CerrarRegistro();
    } else {
        PlayerManager::instance->DoStart();
    }
    AnalyticsTelemetryManager::instance->EndRegistrationEvent();
    ReportAttribution("endregistration", {{"af_registration_method", std::string("SSO")},
                                          {"guest_id", StoredGuestId()},
                                          {"client_id", QXBConstants::ID_CLIENT_ANDROID_PRO()},
                                          {"fan_id", fanID}});
}

void Services::CerrarSesionPost() {
    if (!signOut_.IsRunning()) signOut_ = StartRoutine(SignOut());
}

Routine Services::SignOut() {
    // The local save is about to go, so the server gets a last chance to take it.
    const std::string local = SaveSync::LocalSave();
    // A running uploader is left to finish its own work; otherwise the save is queued again, for
    // example after an upload that failed.
    if (SaveSync::IsUnconfirmed() && !uploader_.IsRunning() && !local.empty()) GuardaPartidaPost(local);
    while (uploader_.IsRunning()) co_await NextFrame();
    // Signing out wipes the local save, so progress that the server has not taken would be gone for good.
    if (SaveSync::IsUnconfirmed() && !SaveSync::LocalSave().empty()) {
        Log("The last save has not reached the fan account; the sign-out waits for another try", LogLevel::Warning);
        TellWhyNothingHappened("SignOutWaitText", "SignOutWaitTitle");
        co_return;
    }

    Answer answer;
    co_await Post("user/logout", NamedTexts(), answer);
    // Without the server's agreement nothing local is erased.
    if (!answer.succeeded) co_return;
    // After whatever else this frame may still store.
    co_await EndOfFrame();
    // What a full disk held back goes with the rest, rather than be written back on the way out.
    if (Preferences::Get().DeleteAll() && SaveKeeper::instance) SaveKeeper::instance->Forget();
    Engine::Get().quitRequested = true;
}

// The server copy of the save.

std::string Services::Encriptacion(const std::string& plainText) {
    if (plainText.empty()) throw std::invalid_argument("plainText");
    const std::string key = crypto::Sha256(Platform::Get().settings.savePassPhrase);
    const std::string iv = crypto::RandomBytes(crypto::kAesBlockBytes);
    return crypto::ToHex(iv + crypto::AesEncrypt(plainText, key, iv));
}

void Services::GuardaPartidaPost(std::string jsonPartida) {
    // An empty text would also look like an empty queue to UploadSaves, so it is turned away
    // before anything is marked.
    if (jsonPartida.empty()) throw std::invalid_argument("plainText");
    // Marked before sending, so that after a crash or a failed upload the next login to the same
    // account keeps the local save.
    SaveSync::SetUnconfirmed(true);
    if (registrado) game_data = jsonPartida;
    // Only the newest save matters, so it replaces one still waiting.
    waitingUpload_ = std::move(jsonPartida);
    if (!uploader_.IsRunning()) uploader_ = StartRoutine(UploadSaves());
}

Routine Services::UploadSaves() {
    while (true) {
        // One change often saves several times over; this makes one upload of them.
        co_await EndOfFrame();
        while (holdUploads_) co_await NextFrame();
        // The save is dropped from the queue but stays marked as unconfirmed, and the next login
        // decides about it.
        if (SaveSync::IsSignOnInDoubt()) waitingUpload_.clear();
        if (waitingUpload_.empty()) co_return;

        // Only an upload made while signed in is known to reach the account.
        const bool toAccount = registrado;
        NamedTexts fields;
        // Emptying the queue here lets a save that arrives during the upload be noticed
        // afterwards.
        fields.emplace_back("data", Encriptacion(std::exchange(waitingUpload_, "")));
        Answer answer;
        co_await Post("user/game-data", std::move(fields), answer);
        // If save B is queued while A is uploading, A's success confirms nothing, and the loop
        // goes round again for B. A failed upload is not retried here; the mark stays for a later
        // save or login.
        if (answer.succeeded && toAccount && waitingUpload_.empty()) SaveSync::SetUnconfirmed(false);
    }
}

// Consents.

void Services::UserConsents() {
    StartRoutine(ReadConsents());
}

Routine Services::ReadConsents() {
    Answer answer;
    co_await Get("user/consent", answer);
    int index = 0;
    // Listeners get the entry's position in the list, counted from 0, and not an id, so the
    // server's order matters.
    for (const JsonView& entry : answer.json["Users"].Items()) GetConsents.Cast(index++, entry["consent"].IsTrue());
}

void Services::SetUserConsents(const std::string& consented, const std::string& nonConsented) {
    StartRoutine(WriteConsents({{"consented_ids", consented}, {"not_consented_ids", nonConsented}}));
}

Routine Services::WriteConsents(NamedTexts lists) {
    Answer answer;
    co_await Post("user/consent", std::move(lists), answer);
    // A failure needs no message here, as Exchange has already logged it.
    if (answer.succeeded) Log("The consents were stored");
}

}  // namespace kolbrix
