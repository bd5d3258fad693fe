/*
 * Owns the services and runs the frames. Each service type has a slot number: `services_` holds
 * bare pointers for lookup by slot, while `owned_` keeps the services alive in order of
 * installation, which the destructor undoes from the back. `current` leads the free `Service`
 * function to the engine, so the constructor sets it before making the first services. `RunFrame`
 * advances the clock first and frees destroyed scene objects last.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/animation/TweenRunner.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

namespace kolbrix {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineOptions engineOptions)
    : options(std::move(engineOptions)), random(options.seed), cosmeticRandom(~options.seed) {
    if (current) throw std::logic_error("there is an engine already");
    current = this;
    if (options.wallClock) clock.SetWallClock(*options.wallClock);
    // Made first so that they outlive every other service.
    Service<Scheduler>();
    Service<TweenRunner>();
    Service<Scenes>();
}

Engine::~Engine() {
    Service<Scenes>().DestroyAll();
    Service<Scheduler>().Clear();
    Service<TweenRunner>().Clear();
    Service<Scenes>().FreeDestroyed();
    while (!owned_.empty()) {
        // Taken off the list before it dies, so a service that its destructor installs lands at
        // the back and is destroyed by the next round of the loop.
        std::shared_ptr<void> last = std::move(owned_.back());
        owned_.pop_back();
        void* address = last.get();
        last.reset();
        std::ranges::replace(services_, address, nullptr);
    }
    current = nullptr;
}

Engine& Engine::Get() {
    if (!current) throw std::logic_error("there is no engine");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Survive(const Action& work) {
    try {
        work();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        ReportProblem(std::string("exception: ") + error.what());
    }
}

void Engine::RunFrame(double realSeconds) {
    auto& scenes = Service<Scenes>();
    auto& scheduler = Service<Scheduler>();
    const auto runPhase = [&scenes](const Event<>& phase) {
        scenes.StartNewComponents();
        Survive([&phase] { phase.Cast(); });
    };

    clock.Advance(realSeconds);
    Survive([&scenes] { scenes.AdvanceLoads(); });
    runPhase(input);
    // Runs no times, once or several times a frame, as the clock decides; each step casts both
    // events before the next is taken.
    while (clock.TakeFixedStep()) {
        runPhase(fixedUpdate);
        runPhase(physicsStep);
    }
    runPhase(update);
    scheduler.RunDue();
    Service<TweenRunner>().Advance();
    runPhase(animate);
    runPhase(lateUpdate);
    runPhase(draw);
    scheduler.RunEndOfFrame();
    scenes.FreeDestroyed();
}

std::size_t Engine::NextSlot() {
    static std::size_t next = 0;
    return next++;
}

void Engine::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error(std::string("nobody provided the service ") + type.name());
}

void Engine::Install(std::size_t slot, std::shared_ptr<void> service) {
    // New slots start null, which reads as not made yet: installing slot 5 in an empty table
    // leaves 0 to 4 null.
    if (slot >= services_.size()) services_.resize(slot + 1);
    services_[slot] = service.get();
    owned_.push_back(std::move(service));
}

}  // namespace kolbrix
