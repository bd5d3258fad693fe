#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Object.h"

namespace kolbrix {

class Engine;

/// The real window: feeds its events to the engine and runs frames at the target rate. Made on the stack in `main`.
class MainLoop : public Object {
public:
    /// Opens the window. Throws a `FatalError` when there is no display.
    MainLoop(Engine& engine, const std::string& title, bool fullscreen);

    /// Until the window is closed or the game asks to quit.
    void Run();

    /// Where the system wants this user's data of this program; made if need be.
    static std::string UserDataFolder(const std::string& programName);

    /// The system's own error box, shown with or without a window, until the player dismisses it. When the
    /// environment names a file in KOLBRIX_MESSAGE_BOXES, the title and the text are added to it instead, so that
    /// tests that start the program need nobody to click.
    static void ShowError(const std::string& title, const std::string& text);

    /// `text` with its lines broken between words, or inside a word longer than a line such as a path, so that none
    /// holds more than `columns` characters: the system's box is as wide as its longest line, however narrow the
    /// screen.
    static std::string FitToColumns(const std::string& text, std::size_t columns);

private:
    void PollEvents();
    void MeasureScreen() const;
    void SetPaused(bool paused);

    Engine& engine_;
    bool paused_ = false;
};

}  // namespace kolbrix
