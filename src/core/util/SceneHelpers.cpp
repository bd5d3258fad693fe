/*
 * Implements small scene components that act on the frame, on a key press or once at the start.
 * Those that follow an event subscribe in OnEnable; the sorting component sets its orders once, in
 * Start.
 */
#include "core/util/SceneHelpers.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "core/EventsManager.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace kolbrix {

void Rotate::OnEnable() {
    constexpr float kDegreesPerSecond = 100;
    Listen(Engine::Get().update, [this] {
        angle += Time::Delta() * kDegreesPerSecond;
        GetNode().turn = angle;
    });
}

void FPSCounter::OnEnable() {
    Listen(EventsManager::OnUpdate, &FPSCounter::DoUpdate);
}

void FPSCounter::Start() {
    lastInterval = Time::RealNow();
    frames = 0;
}

void FPSCounter::DoUpdate() {
    ++frames;
    const double timeNow = Time::RealNow();
    if (timeNow <= lastInterval + updateInterval) return;
    // Divides by the time that really passed, not by updateInterval: 31 frames in 0.51 s give
    // about 60.8.
    fps = static_cast<float>(frames / (timeNow - lastInterval));
    frames = 0;
    lastInterval = timeNow;
}

void Screenshot::OnEnable() {
    Listen(Input::Get().keyPressed, [this](const KeyPress& key) {
        if (key.name == "F12" && key.down && !key.repeat) Captura();
    });
}

void Screenshot::Captura() {
    constexpr int kMultiple = 4;
    std::string file;
    do {
        // The number moves on even when the file exists or the capture then fails.
        file = fmt::format("{}/Screenshot_{:02}.png", Engine::Get().options.dataFolder, numero++);
    } while (std::filesystem::exists(file));
    Renderer& renderer = Service<Renderer>();
    const Screen& screen = Screen::Get();
    // A largest texture of 4096 on a 1920x1080 screen gives 4096 / 1920 = 2, so the picture is
    // 3840x2160. The 1 in the maximum keeps a screen of no size from dividing by zero.
    const int largest = renderer.Facts().largestTexture / std::max({screen.width, screen.height, 1});
    const int multiple = std::clamp(largest, 1, kMultiple);
    if (!renderer.Capture(file, multiple)) Log("cannot write " + file, LogLevel::Warning);
}

void SortingLayerRender::Start() {
    constexpr int kInterfaceLayer = 10000;
    const int order = SortingOrder + (SortingLayer == "UI" ? kInterfaceLayer : 0);
    Node& node = GetNode();
    if (node.Get<ParticleEffect>()) node.sortingOrder = order;
    // With an order of 10005 under a node without an effect that stands at 3, the child gets
    // 10002.
    for (Node* child : node.Children()) {
        // A child's order is added to its parent's.
        if (child->Get<ParticleEffect>()) child->sortingOrder = order - node.sortingOrder;
    }
}

}  // namespace kolbrix
