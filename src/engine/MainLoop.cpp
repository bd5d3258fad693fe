#include "engine/MainLoop.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>
#include <thread>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/text/Unicode.h"

namespace kolbrix {
namespace {

constexpr int kMouseFinger = -1;
constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;

Vec2 FromFraction(float x, float y) {
    return Vec2(x, 1 - y) * Screen::Get().Size();
}

// The mouse counts in window units, which on a dense display are not pixels.
Vec2 FromWindow(int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(Service<Renderer>().Window(), &width, &height);
    return FromFraction(static_cast<float>(x) / static_cast<float>(width),
                        static_cast<float>(y) / static_cast<float>(height));
}

Touch FingerTouch(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    return {static_cast<int>(finger.fingerId), phase, FromFraction(finger.x, finger.y)};
}

std::optional<Input::Happening> Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
            return Touch{kMouseFinger, phase, FromWindow(event.button.x, event.button.y)};
        }
        case SDL_MOUSEMOTION: return Touch{kMouseFinger, TouchPhase::Moved, FromWindow(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            return Wheel{FromWindow(event.wheel.mouseX, event.wheel.mouseY),
                         {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN: return FingerTouch(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return FingerTouch(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return FingerTouch(event.tfinger, TouchPhase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return KeyPress{SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN};
        case SDL_TEXTINPUT: return std::string(event.text.text);
        default: return std::nullopt;
    }
}

/// The system's box draws its text in the locale that the environment names. One that is not installed would cut each
/// line at its first accented letter, so while the box is up the environment names one that every system has.
class DrawableLocale {
public:
    DrawableLocale() {
        const std::string current = std::setlocale(LC_ALL, nullptr);
        const bool installed = std::setlocale(LC_ALL, "") != nullptr;
        std::setlocale(LC_ALL, current.c_str());
        if (installed) return;
        const char* chosen = SDL_getenv("LC_ALL");
        chosen_ = chosen ? std::optional<std::string>(chosen) : std::nullopt;
        SDL_setenv("LC_ALL", "C.UTF-8", 1);
        replaced_ = true;
    }
    ~DrawableLocale() {
        if (!replaced_) return;
        if (chosen_) {
            SDL_setenv("LC_ALL", chosen_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }
    DrawableLocale(const DrawableLocale&) = delete;
    DrawableLocale& operator=(const DrawableLocale&) = delete;

private:
    bool replaced_ = false;
    std::optional<std::string> chosen_;
};

}  // namespace

MainLoop::MainLoop(Engine& engine, const std::string& title, bool fullscreen) : engine_(engine) {
    auto& renderer = Service<Renderer>();
    SDL_SetWindowTitle(renderer.Window(), title.c_str());
    SDL_SetWindowMinimumSize(renderer.Window(), kLeastWidth, kLeastHeight);
    if (fullscreen) SDL_SetWindowFullscreen(renderer.Window(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    MeasureScreen();
    Service<Stage>().collected.Add(this, [&renderer](const std::vector<Placement>& placements) {
        renderer.Draw(placements);
        renderer.Present();
    });
}

std::string MainLoop::UserDataFolder(const std::string& programName) {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", programName.c_str()), SDL_free);
    if (!path) throw FatalError(std::string("cannot find a folder for the game's data: ") + SDL_GetError());
    return path.get();
}

namespace {

// Where the thread that shows the box lists its children, written before any signal can need it.
std::array<char, 64> boxOwnersChildren{};

/// The system's box is drawn by a child process that the call showing it waits for, through any signal. SDL's own
/// handlers turn an end asked of the game into a quit for a loop that no longer runs, and the default one would leave
/// the child's box on the screen. So while it shows, an end asked of the game is passed on to the box's children,
/// and then ends the game as it would have ended any program. The child inherits this handler, and ends with it.
extern "C" void EndWithTheBox(int signal) {
    const int children = open(boxOwnersChildren.data(), O_RDONLY | O_CLOEXEC);
    if (children >= 0) {
        std::array<char, 256> text{};
        pid_t child = 0;
        for (ssize_t length = 0; (length = read(children, text.data(), text.size())) > 0;) {
            for (ssize_t at = 0; at < length; ++at) {
                const char digit = text[static_cast<std::size_t>(at)];
                if (digit >= '0' && digit <= '9') {
                    child = child * 10 + (digit - '0');
                } else if (child > 0) {
                    kill(child, signal);
                    child = 0;
                }
            }
        }
        if (child > 0) kill(child, signal);
        close(children);
    }
    std::signal(signal, SIG_DFL);
    raise(signal);
}

/// Ends the game on SIGTERM, SIGINT and SIGHUP, box and all, for as long as it lives.
class EndsWithTheBox {
public:
    EndsWithTheBox() {
        fmt::format_to_n(boxOwnersChildren.data(), boxOwnersChildren.size() - 1, "/proc/self/task/{}/children",
                         gettid());
        struct sigaction ending {};
        ending.sa_handler = &EndWithTheBox;
        sigemptyset(&ending.sa_mask);
        for (std::size_t at = 0; at < kEnds.size(); ++at) sigaction(kEnds[at], &ending, &before_[at]);
    }
    ~EndsWithTheBox() {
        for (std::size_t at = 0; at < kEnds.size(); ++at) sigaction(kEnds[at], &before_[at], nullptr);
    }
    EndsWithTheBox(const EndsWithTheBox&) = delete;
    EndsWithTheBox& operator=(const EndsWithTheBox&) = delete;

private:
    static constexpr std::array kEnds = {SIGTERM, SIGINT, SIGHUP};
    std::array<struct sigaction, kEnds.size()> before_{};
};

}  // namespace

std::string MainLoop::FitToColumns(const std::string& text, std::size_t columns) {
    const std::u32string characters = DecodeUtf8(text);
    std::u32string fitted;
    std::size_t used = 0;  // characters on the line being filled
    const auto breakLine = [&] {
        fitted += U'\n';
        used = 0;
    };
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find_first_of(U" \n", start), characters.size());
        std::u32string_view word = std::u32string_view(characters).substr(start, end - start);
        if (used > 0 && used + 1 + word.size() > columns) {
            breakLine();
        } else if (used > 0) {
            fitted += U' ';
            ++used;
        }
        // A word longer than the line, such as a path, is cut where the line ends.
        while (word.size() > columns - used) {
            fitted += word.substr(0, columns - used);
            word.remove_prefix(columns - used);
            breakLine();
        }
        fitted += word;
        used += word.size();
        if (end < characters.size() && characters[end] == U'\n') breakLine();
        start = end + 1;
    }
    return EncodeUtf8(fitted);
}

void MainLoop::ShowError(const std::string& title, const std::string& text) {
    if (const char* record = SDL_getenv("KOLBRIX_MESSAGE_BOXES")) {
        std::ofstream(record, std::ios::app) << title << '\n' << text << "\n\n";
        return;
    }
    const DrawableLocale drawable;
    const EndsWithTheBox ending;
    // About 700 pixels in the box's font, which fits the narrowest screen the game plays on.
    constexpr std::size_t kBoxColumns = 100;
    const std::string fitted = FitToColumns(text, kBoxColumns);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), fitted.c_str(), nullptr) != 0) {
        Log(std::string("cannot show a message box: ") + SDL_GetError(), LogLevel::Error);
    }
}

void MainLoop::MeasureScreen() const {
    Screen& screen = engine_.Service<Screen>();
    SDL_GL_GetDrawableSize(Service<Renderer>().Window(), &screen.width, &screen.height);
    screen.width = std::max(screen.width, 1);
    screen.height = std::max(screen.height, 1);
}

void MainLoop::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) Engine::Survive([&] { engine_.appPause.Cast(paused); });
}

void MainLoop::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (auto happening = Translate(event)) Input::Get().Feed(std::move(*happening));
        if (event.type == SDL_QUIT) engine_.quitRequested = true;
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureScreen(); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: Input::Get().ReleaseAll(); break;
            case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false); break;
            default: break;
        }
    }
}

void MainLoop::Run() {
    using Steady = std::chrono::steady_clock;
    using Duration = std::chrono::duration<double>;
    auto last = Steady::now();
    auto due = last;
    bool hasShownAFrame = false;
    while (!engine_.quitRequested) {
        PollEvents();
        const auto now = Steady::now();
        const Duration elapsed = now - std::exchange(last, now);
        if (!paused_) engine_.RunFrame(elapsed.count());
        if (!std::exchange(hasShownAFrame, true)) Log("the first frame is on screen");
        // From the last deadline, so that oversleeping does not add up; but a slow frame leaves no debt.
        due = std::max(due + std::chrono::duration_cast<Steady::duration>(Duration(1.0 / engine_.targetFrameRate)),
                       Steady::now());
        std::this_thread::sleep_until(due);
    }
    Engine::Survive([this] { engine_.appQuit.Cast(); });
}

}  // namespace kolbrix
