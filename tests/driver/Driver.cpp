/*
 * Plays the game without a window by feeding input and stepping frames of fixed length. Input
 * calls put an event into the engine and then run a frame, so the game has handled it when they
 * return. Looking up nodes by name goes through one snapshot of the stage, which also decides what
 * a tap would hit. Suspending, quitting and SIGTERM are flags that `RunFrame` consults before it
 * lets the engine move.
 */
#include "driver/Driver.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <ranges>
#include <thread>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"

namespace kolbrix {
namespace {

/// Far from any number that a script would give its own fingers.
constexpr int kTappingFinger = 1000;

// The signal may be taken on any of the program's threads, so the flag is an atomic that needs no lock.
std::atomic<int> terminated = 0;
// A handler that waited for a lock held by the very thread it had interrupted would never return.
static_assert(std::atomic<int>::is_always_lock_free);

// Only sets the flag, since little else is allowed inside a signal handler. `RunFrame` sees it
// later and does the closing.
void NoteTermination(int /*signal*/) {
    terminated.store(1);
}

// Turns top-left pixels into the engine's bottom-left ones and back, as it is its own inverse: on
// a screen 720 high, 100 becomes 620 and 620 becomes 100.
Vec2 Flipped(Vec2 point) {
    return {point.x, Screen::Get().Size().y - point.y};
}

bool HoldsInOrder(const std::string& path, const std::string& names) {
    // The slashes at both ends make only whole names match, so "Shop" does not find "Shops".
    const std::string padded = '/' + path + '/';
    std::size_t at = 0;
    for (const auto name : std::views::split(names, '/')) {
        const std::string wanted = '/' + std::string(name.begin(), name.end()) + '/';
        at = padded.find(wanted, at);
        if (at == std::string::npos) return false;
        // Steps back onto the closing slash, which the next name needs as its opening one. For
        // "A/C" in "/A/B/C/", the search for "/C/" starts at index 2 and finds it at 4.
        at += wanted.size() - 1;
    }
    return true;
}

std::string_view LastName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

std::vector<Driver::UiNode> VisibleNodes(const std::string& names) {
    std::vector<Driver::UiNode> nodes;
    // Must stay a reference to the one list: the hit test below answers with an address inside it,
    // which is compared with `&placement`.
    const std::vector<Placement>& placements = Service<Stage>().Collect();
    for (const Placement& placement : placements) {
        const Rect bounds = placement.world.Bounds(placement.rect);
        const Rect seen = placement.VisibleBounds();
        // A node without size has no visible area to measure, so it counts as seen when its point
        // lies in the camera's view.
        const bool isPoint = placement.rect.Size() == Vec2(0, 0);
        const bool isSeen =
            isPoint ? placement.camera->View().Contains(bounds.min) : seen.Size().x > 0 && seen.Size().y > 0;
        if (placement.tint.a <= 0 || !isSeen) continue;
        std::string path = placement.node->Path();
        if (!names.empty() && !HoldsInOrder(path, names)) continue;

        const Vec2 low = placement.camera->WorldToScreen(bounds.min);
        const Vec2 high = placement.camera->WorldToScreen(bounds.max);
        const Vec2 middle = (low + high) * 0.5F;
        Text* text = placement.node->Get<Text>();
        const bool hasText = text && text->IsRunning();
        // Converts type size to pixels by the node's drawn height over its own. The tiny lower
        // bound keeps a node of no height from dividing by zero.
        const float pixelsPerUnit = std::abs(high.y - low.y) / std::max(placement.rect.Size().y, 1e-6F);
        // Flipping swaps top and bottom, so the upper left corner is made from low.x and high.y. A
        // node is tappable only if a touch at its middle would reach it and no other, and that
        // middle is where `Tap` by name aims.
        nodes.push_back({
            .path = std::move(path),
            .rect = {Flipped({low.x, high.y}), Flipped({high.x, low.y})},
            .text = hasText ? text->ShownText() : "",
            .textSize = hasText ? text->FittedTypeSize() * pixelsPerUnit : 0,
            .tappable = PointerRouter::Reacts(placement) && Rect{{0, 0}, Screen::Get().Size()}.Contains(middle) &&
                        Stage::HitTest(placements, middle) == &placement,
        });
    }
    return nodes;
}

EngineOptions OnVirtualClock(EngineOptions options) {
    options.headless = true;
    // A start time given by the caller is kept; otherwise the virtual clock starts from the
    // machine's local time.
    if (!options.wallClock) options.wallClock = Clock().LocalTime();
    return options;
}

}  // namespace

Driver::Driver(LaunchOptions options) : engine(OnVirtualClock(std::move(options.engine))) {
    LaunchGame(engine, options.scene);
    RunFrame();
}

// The order matters: after quitting nothing runs, and a termination closes the game even while it
// is suspended. A suspended game gets no frame, but its clock still moves on by one.
void Driver::RunFrame() {
    if (hasQuit_) return;
    if (IsTerminated()) return Quit();
    if (suspended_) return SetClock(DateTime::Now().AddSeconds(kFrame));
    // A real server answers in real time. Without this sleep, virtual seconds would race past and
    // the game's timeouts could expire before the answer comes.
    if (engine.realRequests > 0) std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
    engine.RunFrame(kFrame);
}

void Driver::Wait(double seconds) {
    // Parts of a frame round up, but a division that lands a hair above a whole number must not
    // cost an extra one: 0.1 seconds are 3 frames, 0.11 are 4.
    constexpr double kSlack = 1e-3;
    const auto frames = static_cast<long>(std::ceil(seconds / kFrame - kSlack));
    if (suspended_) return SetClock(DateTime::Now().AddSeconds(seconds));
    for (long i = 0; i < frames && !hasQuit_; ++i) RunFrame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame, so one that already holds costs none, and once
    // more after the last. The default of 30 seconds allows 900 frames.
    for (long left = std::lround(seconds / kFrame); left > 0 && !condition(); --left) RunFrame();
    return condition();
}

std::vector<Driver::UiNode> Driver::Ui() {
    return VisibleNodes("");
}

std::vector<Driver::UiNode> Driver::FindAll(const std::string& names) {
    std::vector<UiNode> nodes = VisibleNodes(names);
    // Stable, so both groups stay back to front. For "Shop/Buy", nodes called Buy come first and
    // those merely under a Buy follow.
    std::ranges::stable_partition(nodes, [&](const UiNode& node) { return LastName(node.path) == LastName(names); });
    return nodes;
}

std::optional<Driver::UiNode> Driver::FindTappable(const std::string& names) {
    const std::vector<UiNode> nodes = FindAll(names);
    const auto found = std::ranges::find_if(nodes, &UiNode::tappable);
    return found == nodes.end() ? std::nullopt : std::optional(*found);
}

void Driver::Tap(Vec2 point) {
    // Each call runs its own frame, so the game sees the finger down before it sees it lifted.
    Finger(kTappingFinger, TouchPhase::Began, point);
    Finger(kTappingFinger, TouchPhase::Ended, point);
}

void Driver::Tap(const std::string& names) {
    const std::optional<UiNode> node = FindTappable(names);
    if (!node) throw std::runtime_error("nothing tappable is called " + names);
    Tap(node->rect.Center());
}

void Driver::Finger(int finger, TouchPhase phase, Vec2 point) {
    Input::Get().Feed(Touch{finger, phase, Flipped(point)});
    RunFrame();
}

void Driver::LiftFinger(int finger) {
    // A finger that was lifted may still be listed for a while, so its phase is checked as well as
    // its presence.
    const std::vector<Touch>& touches = Input::Get().Touches();
    const auto touch = std::ranges::find(touches, finger, &Touch::fingerId);
    if (touch == touches.end() || touch->phase == TouchPhase::Ended)
        throw std::runtime_error("that finger is not down");
    // The stored position is already the engine's; flipping it here cancels the flip inside
    // `Finger`.
    Finger(finger, TouchPhase::Ended, Flipped(touch->position));
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    // At least one step, so that even a drag of no duration moves. The last step has the fraction
    // 1 and lands exactly on `to`, from where the finger is lifted.
    const int steps = std::max(1, static_cast<int>(seconds / kFrame));
    Finger(kTappingFinger, TouchPhase::Began, from);
    for (int i = 1; i <= steps; ++i) {
        Finger(kTappingFinger, TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    LiftFinger(kTappingFinger);
}

void Driver::Key(const std::string& name, bool down) {
    const std::string key = Input::KeyName(name);
    if (key.empty()) throw std::runtime_error("there is no key " + name);
    Input::Get().Feed(KeyPress{key, down});
    RunFrame();
}

void Driver::Type(const std::string& text) {
    Input::Get().Feed(text);
    RunFrame();
}

void Driver::Link(const std::string& data) {
    Platform::Get().standIns.attribution.ReceiveLink(data);
    RunFrame();
}

void Driver::Suspend() {
    // A second call changes nothing, so the game hears of one pause only. Keys and fingers are let
    // go before it is told, or they would still be held on return.
    if (std::exchange(suspended_, true)) return;
    Input::Get().ReleaseAll();
    Engine::Survive([this] { engine.appPause.Cast(true); });
}

void Driver::Resume() {
    // The flag has to be down before `RunFrame`, which would otherwise move the clock and show the
    // game nothing.
    if (!std::exchange(suspended_, false)) return;
    Engine::Survive([this] { engine.appPause.Cast(false); });
    RunFrame();
}

void Driver::Shot(const std::string& file) {
    if (!Service<Renderer>().Capture(file)) throw std::runtime_error("cannot write " + file);
}

void Driver::Quit() {
    engine.quitRequested = true;
    // Set before the game is told, so a listener that quits again or asks for a frame finds the
    // game already closed and does not start a second round.
    if (std::exchange(hasQuit_, true)) return;
    Engine::Survive([this] { engine.appQuit.Cast(); });
}

void Driver::QuitOnTerminate() {
    struct sigaction action {};
    action.sa_handler = NoteTermination;
    // No other signal is held back while the handler runs.
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
}

bool Driver::IsTerminated() {
    return terminated.load() != 0;
}

}  // namespace kolbrix
