#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace kolbrix {

struct EngineOptions {
    std::string dataFolder;
    /// The baked assets. Empty means `assets` beside the program.
    std::string resourceFolder;
    /// The settings of the outside services. Empty means the local stand-ins.
    std::string servicesFile;
    /// Such as "es-ES". Empty means the user's.
    std::string locale;
    int width = 1280;
    int height = 720;
    /// Pixels that a notch takes from each side.
    int notch = 0;
    /// No window, no sound device, and nothing opened outside the game.
    bool headless = true;
    std::uint64_t seed = 1;
    /// When set, the wall clock starts here and moves with the frames only.
    std::optional<DateTime> wallClock;
};

/// The one owner of everything that runs: clocks, chance, and the services, among them the scenes. There is at most
/// one at a time, and destroying it leaves nothing behind, so a test can quit and relaunch in one process.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Get();
    static bool Exists();

    /// The engine's one `T`, made on first use unless one was provided. Services die after all scene objects, the
    /// latest first, so a service's constructor should ask for the services that its destructor needs.
    template <class T>
    T& Service() {
        const std::size_t slot = SlotOf<T>();
        if (slot >= services_.size() || !services_[slot]) {
            if constexpr (std::is_default_constructible_v<T>) {
                Install(slot, std::make_shared<T>());
            } else {
                ThrowMissingService(typeid(T));
            }
        }
        return *static_cast<T*>(services_[slot]);
    }

    /// The engine's `T` if it has been made; null otherwise.
    template <class T>
    T* Find() {
        const std::size_t slot = SlotOf<T>();
        return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
    }

    /// Sets the service that answers for `Interface`. One that it replaces lives on, unreachable, until the end.
    template <class Interface, class Implementation>
    Implementation& Provide(std::unique_ptr<Implementation> service) {
        Implementation& provided = *service;
        Install(SlotOf<Interface>(), std::shared_ptr<Interface>(std::move(service)));
        return provided;
    }

    /// Runs one frame: the events below in their order, with routines, timed calls and tweens after `update`.
    void RunFrame(double realSeconds);

    /// Runs `work`; an exception other than a `FatalError` becomes a problem.
    static void Survive(const Action& work);

    Event<> input;
    Event<> fixedUpdate;  ///< Before each physics step.
    Event<> physicsStep;  ///< The step itself, and the delivery of its contacts.
    Event<> update;
    Event<> animate;  ///< After the tweens: skeletons, particles, interpolation.
    Event<> lateUpdate;
    Event<> draw;

    /// True when the app leaves the foreground, false when it returns.
    Event<bool> appPause;
    /// The app is closing in good order.
    Event<> appQuit;

    const EngineOptions options;
    Clock clock;
    Random random;
    Random cosmeticRandom;
    std::vector<std::string> problems;
    int targetFrameRate = 60;
    /// Requests under way to real servers. The driver waits in real time while there are any.
    int realRequests = 0;
    bool quitRequested = false;

private:
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    [[noreturn]] static void ThrowMissingService(const std::type_info& type);
    void Install(std::size_t slot, std::shared_ptr<void> service);

    std::vector<void*> services_;
    std::vector<std::shared_ptr<void>> owned_;
};

/// Short for `Engine::Get().Service<T>()`.
template <class T>
T& Service() {
    return Engine::Get().Service<T>();
}

}  // namespace kolbrix
