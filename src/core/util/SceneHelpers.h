// Small components that a scene may put on any node. The frame drives them.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kolbrix {

/// Spins its node about the vertical axis, in game time.
class Rotate : public Component {
protected:
    void OnEnable() override;
    void Start() override { angle = GetNode().turn; }

private:
    float angle = 0;
};

/// Measures the frame rate in real time, so also in a pause.
class FPSCounter : public Component {
public:
    float updateInterval = 0.5F;
    float fps = 0;

    void DoUpdate();

protected:
    void OnEnable() override;
    void Start() override;

private:
    double lastInterval = 0;
    int frames = 0;
};

/// Writes numbered pictures of the screen into the data folder, at four times its resolution where the device can
/// draw that much. F12 takes one, and so does a button of the match's debug panel. Application-wide: keep one.
class Screenshot : public Singleton<Screenshot> {
public:
    /// The number of the next picture. One that the folder holds already is passed over.
    int numero = 0;

    void Captura();

protected:
    void Awake() override { KeepFirst(); }
    void OnEnable() override;
};

/// Lifts or lowers the particle effects on its node and on its children against the rest of the scene.
class SortingLayerRender : public Component {
public:
    /// "UI" lies above every order of "Default".
    std::string SortingLayer = "Default";
    int SortingOrder = 0;

protected:
    void Start() override;
};

}  // namespace kolbrix
