#pragma once

#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Groups.h"

namespace kolbrix {

/// The base of every screen that opens and closes with a transition. While it is closing, its controls do not react.
/// A screen that overrides one `Hide` keeps the other with `using PanelTransitions::Hide`.
class PanelTransitions : public Component {
public:
    enum class TypeTransitions { None, Fade, Punch, Scale };

    Handle<CanvasGroup> panelFade;
    /// Optional: a shade that fades in behind a punch.
    Handle<CanvasGroup> backgroundFadeForPunch;
    /// The inner frame, which pulses on a punch show and shrinks on a punch hide.
    Handle<Node> panelPunch;
    TypeTransitions typeShow = TypeTransitions::None;
    TypeTransitions typeHide = TypeTransitions::None;
    float fadeTime = 0;
    float delayShow = 0;
    bool DesactiveWhenHide = true;
    bool DestroyWhenHide = false;
    /// For a screen that is shown in a pause.
    bool useRealTime = false;

    virtual void HideForceDestroy();
    virtual void Hide();
    /// `obligue` cuts a fade short.
    virtual void Hide(bool obligue, float delay);
    /// Also calls off the deactivation or destruction that an earlier hide left pending.
    virtual void Show(float delay);
    virtual void ShowWithFade(float localFadeTime);
    virtual void ShowWithHide(float timeToHide, float delay);

private:
    void Reset();
    void Appear(float seconds, float delay);
    void FadeOut(bool obligue, float delay);
    void PunchOut(float delay);
    Tween Keep(Tween tween, float delay);
    void SetInteractable(bool interactable);
    void DesactiveInTime();
    void DesactiveAfter(float seconds);
    void DestroyAfter(float seconds);

    std::vector<Tween> listTweens;
    std::vector<Task> pendingRemoval_;
};

/// A screen that is made from the template "UI/Panels/" + `T::kName` under `T::Parent()` when `instance` is first
/// followed, and again after it was destroyed. Making it does not show it.
template <class T>
class LazyPanel : public PanelTransitions {
public:
    struct Instance {
        T* operator->() const { return &**this; }
        T& operator*() const {
            if (!_instance) Instantiate(ResourcePath(), T::Parent());
            return static_cast<T&>(*_instance);
        }
    };
    static constexpr Instance instance{};

    /// Whether it exists, without making it.
    static bool IsIntantiate() { return static_cast<bool>(_instance); }
    static std::string ResourcePath() { return "UI/Panels/" + std::string(T::kName); }

protected:
    // Claimed this early so that the screen's own parts can reach it while they wake.
    LazyPanel() {
        if (!_instance) _instance = this;
    }

private:
    static inline Handle<PanelTransitions> _instance;
};

}  // namespace kolbrix
