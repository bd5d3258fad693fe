// The scenes. Components wake in the order in which they are added here.
#include "engine/scene/Scenes.h"

#include "app/App.h"
#include "app/standins/StandInViews.h"
#include "app/startup/SplashDirector.h"
#include "app/startup/TestChangeScene.h"
#include "core/DeviceManager.h"
#include "core/GameManager.h"
#include "core/ResourcesDirector.h"
#include "core/TouchManager.h"
#include "core/UpdateManager.h"
#include "core/audio/SoundBank.h"
#include "core/audio/SoundManager.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "core/util/SceneHelpers.h"
#include "engine/render/Renderer.h"
#include "engine/text/Localization.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/screens/PanelGame.h"
#include "match/tutorial/PanelTutorial.h"
#include "match/tutorial/TutorialManager.h"
#include "services/ServiceManagers.h"
#include "shop/offers/HandOut.h"
#include "shop/offers/OfferManager.h"
#include "shop/store/PurchaseDirector.h"
#include "tools/PanelSelectTool.h"
#include "ui/account/RegistrationPanels.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMenu.h"
#include "ui/menu/TapVFX.h"
#include "ui/panels/PanelCustomMessage.h"
#include "ui/panels/PanelFade.h"
#include "ui/panels/PanelNotifications.h"
#include "ui/panels/ShowPanelManager.h"
#include "ui/popups/PopUpManager.h"
#include "ui/rewards/PanelShowResources.h"
#include "ui/startup/RegisterManager.h"

namespace kolbrix {
namespace {

template <class T>
T& AddManager(Node& application, std::string name) {
    return application.AddChild(std::move(name)).Add<T>();
}

/// What lies over every scene: the blocking overlay, the message box, and the outside services' own views.
void BuildOverlays(Node& application) {
    Node& overlays = application.AddChild("Overlays");
    overlays.Add<Canvas>().depth = Canvas::kDepth + 2;
    overlays.Instantiate<ShowPanelManager>("ShowPanelManager");
    overlays.Instantiate<PanelCustomMessage>("PanelCustomMessage");

    // A canvas of its own: as on a phone, these lie over everything of the game's, toasts too.
    Node& outside = application.AddChild("StandInViews");
    outside.Add<Canvas>().depth = Canvas::kDepth + 4;
    outside.Add<StandInViews>().Build();
}

void BuildApplication(Node& application) {
    AddManager<UpdateManager>(application, "UpdateManager");
    AddManager<TouchManager>(application, "TouchManager");
    AddManager<DeviceManager>(application, "DeviceManager");
    AddManager<ResourcesDirector>(application, "ResourcesDirector");
    AddManager<AtlasManager>(application, "AtlasManager");
    // Before the game manager, which applies the stored switches to these two and reports to the services.
    AddManager<SoundManager>(application, "SoundManager");
    AddManager<SoundBank>(application, "SoundBank");
    AddServiceManagers(application);
    AddManager<GameManager>(application, "GameManager");
    AddProfile(application);
    AddManager<OfferManager>(application, "OfferManager");
    AddManager<PopUpManager>(application, "PopUpManager");
    AddManager<Screenshot>(application, "Screenshot");
    BuildOverlays(application);
}

/// The managers that outlive every scene. Whichever scene of the game comes first makes them.
void EnsureApplication() {
    if (!GameManager::instance) Service<Scenes>().Persistent().Instantiate("Application", BuildApplication);
}

void BuildBoot(Node& scene) {
    Node& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    kit::Backdrop(canvas);
    kit::Picture(canvas, "league", at::Center(0, 0, 384, 384), "LeagueLogo");
    AddManager<TestChangeScene>(scene, "TestChangeScene");
}

void BuildSplash(Node& scene) {
    EnsureApplication();
    AddManager<SplashDirector>(scene, "SplashDirector").Build(scene);
}

void BuildRegister(Node& scene) {
    EnsureApplication();
    Node& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    kit::Group(canvas, "RegisterManager").Add<RegisterManager>().Build();
}

void BuildMenuCanvas(Node& root, MenuDirector& director, GameDirector& gameDirector) {
    auto& canvas = root.Add<Canvas>();
    director.uiCamera = canvas;
    director.canvasRectTransform = root;
    gameDirector.panelGame = root.Instantiate<PanelGame>("PanelGame");
    director.panelMenu = root.Instantiate<PanelMenu>("PanelMenu", canvas);
    BuildRegistrationPanels(director);
    director.panelShowResources = root.Instantiate<PanelShowResources>("PanelShowResources");
    director.panelTutorial = root.Instantiate<PanelTutorial>("PanelTutorial");
    root.Instantiate<TapVFX>("TapVFX");
    director.panelFade = root.Instantiate<PanelFade>("PanelFade");
}

/// The toast speaks of what the player just did, which may be in a message box or under the blocking overlay: its
/// canvas lies over those of every scene and dialog, and under only the device's own views.
void BuildToastCanvas(Node& root, MenuDirector& director) {
    root.Add<Canvas>().depth = Canvas::kDepth + 3;
    director.panelNotifications = root.Instantiate<PanelNotifications>("PanelNotifications");
}

/// The menus and the match share this scene. The pitch comes first, since the menu director hides it as it wakes;
/// then the directors, on which every screen relies.
void BuildMenu(Node& scene) {
    EnsureApplication();
    scene.Instantiate<GameScene>("GameScene");
    Node& directors = scene.AddChild("Directors");
    auto& gameDirector = directors.Add<GameDirector>();
    gameDirector.Build();
    auto& menuDirector = directors.Add<MenuDirector>();
    directors.Add<TutorialManager>();
    directors.Add<PurchaseDirector>();
    directors.Add<HandOut>();
    BuildMenuCanvas(scene.AddChild("Canvas"), menuDirector, gameDirector);
    BuildToastCanvas(scene.AddChild("ToastCanvas"), menuDirector);
}

/// The studio's scenes have the content and nothing else of the game: no profile, so no save to harm.
Node& BuildStudio(Node& scene) {
    // They skip the first run, which takes up the device's language; they speak it too, and leave it unremembered.
    if (!Localization::IsRemembered()) {
        Localization::Get().SetLanguage(GameManager::FirstRunLanguageCode(), /*remember=*/false);
    }
    AddManager<UpdateManager>(scene, "UpdateManager");
    AddManager<GameInfoManager>(scene, "GameInfoManager");
    return scene;
}

void BuildRosterTools(Node& scene) {
    Node& canvas = BuildStudio(scene).AddChild("Canvas");
    canvas.Add<Canvas>();
    canvas.Instantiate<PanelSelectTool>("PanelSelectTool");
}

void BuildTestPlayers(Node& scene) {
    BuildStudio(scene).Instantiate<TestPlayers>("TestPlayers");
}

}  // namespace

void OpenFirstScene(Scenes& scenes, const std::string& scene) {
    // The menu cannot wake before the profile is there, so it is always the director who loads it.
    if (scene == kMenuScene) {
        EnsureApplication();
    } else {
        scenes.Load(scene);
    }
    if (GameManager::instance && !SplashDirector::instance) {
        AddManager<SplashDirector>(scenes.Persistent(), "SplashDirector").shortcutTo = scene;
    }
}

void RegisterScenes() {
    auto& scenes = Service<Scenes>();
    scenes.Register("RosterTools", {BuildRosterTools});
    scenes.Register("TestPlayers", {BuildTestPlayers});
    scenes.Register(kBootScene, {BuildBoot});
    scenes.Register(kSplashScene, {BuildSplash});
    scenes.Register(kRegisterScene, {BuildRegister});
    scenes.Register(kMenuScene,
                    {BuildMenu, {Renderer::Preload("Backdrops/Home"), Renderer::Preload("Backdrops/Menu")}});
}

}  // namespace kolbrix
