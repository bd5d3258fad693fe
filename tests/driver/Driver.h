#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/input/Input.h"

namespace kolbrix {

/// The whole game with no window or sound device, on a virtual clock. It acts on the game only as a player and a
/// device can. Points are pixels from the top left. What cannot be done throws.
class Driver {
public:
    static constexpr double kFrame = 1.0 / 30;

    struct UiNode {
        std::string path;
        Rect rect;
        std::string text;
        /// The height of the text's type as drawn, in pixels; 0 without text.
        float textSize = 0;
        bool tappable = false;
    };

    explicit Driver(LaunchOptions options);

    /// In real time while a request to a real server is under way.
    void Wait(double seconds);
    /// False when `seconds` pass first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    void SetClock(DateTime local) { engine.clock.SetWallClock(local); }

    /// Every visible node, back to front.
    std::vector<UiNode> Ui();
    /// `names` is "NAME" or "NAME/NAME/…": names that a node's path must hold in that order. A node that is itself
    /// called by the last name comes before one that only lies under such a node.
    std::vector<UiNode> FindAll(const std::string& names);
    std::optional<UiNode> FindTappable(const std::string& names);

    /// Each of these runs the frames that the game needs to see it.
    void Tap(Vec2 point);
    void Tap(const std::string& names);
    void Finger(int finger, TouchPhase phase, Vec2 point);
    void LiftFinger(int finger);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void Key(const std::string& name, bool down);
    void Type(const std::string& text);
    void Link(const std::string& data);
    void Suspend();
    void Resume();

    void Shot(const std::string& file);
    /// As the window's close button does, once; no frame runs after it. Destroying the driver without it is a kill.
    void Quit();

    /// From now on SIGTERM closes the game as `Quit` does, at its next frame or between two commands, as it closes the
    /// window, in place of ending the process where it stands.
    static void QuitOnTerminate();
    static bool IsTerminated();

    /// One line of `kolbrix-drive`'s language in, one line of JSON out.
    std::string Execute(const std::string& line);

    Engine engine;

private:
    void RunFrame();

    bool suspended_ = false;
    bool hasQuit_ = false;
};

/// The answer to `state`, as a JSON object.
std::string DescribeState();

}  // namespace kolbrix
