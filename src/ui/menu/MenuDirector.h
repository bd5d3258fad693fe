#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Camera;
class Image;
class PanelFade;
class PanelMenu;
class PanelNotifications;
class PanelShowResources;
class PanelTutorial;

/// The director of the scene that the menus and the match share: it switches between the two, and holds the objects
/// that every screen needs. The scene binds its fields.
class MenuDirector : public Singleton<MenuDirector> {
public:
    /// Leaves the menu, or the results, at once: `delay` is not waited for.
    void StartMatch(float delay, bool isEvent, int event_match, int event_rival);
    void GoHome();
    /// After a sign-on: closes the invitation to register, and hands over the welcome gift.
    void CerrarRegistro();

    /// The switches between menu and match are cuts: this runs both actions at once, and the next two do nothing.
    static void DoFade(float duration, float delay, float unfadeDelay, const Action& actionOnFade,
                       const Action& actionOnCompleted);
    static void DoFadeOn(float /*duration*/, float /*delay*/, const Action& /*actionFinish*/) {}
    static void DoFadeOff(float /*duration*/, float /*delay*/) {}
    /// Grows an object from nothing.
    void DoScale(Node& scaleObject, Vec2 scale, float duration, Action action) const;

    Handle<Camera> uiCamera;
    Handle<PanelMenu> panelMenu;
    Handle<PanelFade> panelFade;
    Handle<PanelShowResources> panelShowResources;
    Handle<PanelNotifications> panelNotifications;
    Handle<PanelTutorial> panelTutorial;
    Handle<Node> canvasRectTransform;
    Handle<Node> panelRegistro;
    Handle<Node> panelRegalo;
    /// The footballer on the welcome gift, by favourite club.
    Sprite otro;
    Sprite spriteRMA;
    Sprite spriteBAR;
    Handle<Image> jugador;

protected:
    void Awake() override;
    void Start() override;

private:
    void LeaveMenu() const;
    void ReturnToMenu(float unfadeDelay) const;
};

/// Shows the translation of a key for a second, in the middle of the screen, or beside the message box that is up.
/// Nothing, outside the menu scene.
void ShowToast(std::string_view key);
/// The same for a toast about `subject`, which it keeps clear of.
void ShowToast(std::string_view key, const Node& subject);

/// The two parents of screens that are made on first use. What lies under the first is hidden during a match.
Node& MenuRoot();
Node& MenuCanvas();

}  // namespace kolbrix
