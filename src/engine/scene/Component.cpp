/*
 * Takes a component through waking, running and destruction. Refresh compares whether it should
 * run with `running_` and calls OnEnable or OnDisable only on a change; SetEnabled and RunDestroy
 * both go through it. Flags are set before the hooks run, so a hook that calls back in finds the
 * new state.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

namespace kolbrix {
namespace {

void StopListening(const Component& listener, std::vector<Handle<EventBase>>& events) {
    // The list is emptied before the events are touched; those already gone are skipped.
    for (const Handle<EventBase>& event : std::exchange(events, {})) {
        if (event) event->RemoveAll(&listener);
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::Remove() {
    if (destroyed_) return;
    RunDestroy();
    Retire();
}

Task Component::StartRoutine(Routine routine) {
    if (!node_->IsActiveInHierarchy()) {
        ReportProblem("a routine was started on the inactive node " + node_->Path());
        return {};
    }
    hostsRoutines_ = true;
    return Service<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hostsRoutines_, false)) Service<Scheduler>().StopAll(*this, Scheduler::Kind::Routine);
}

Task Component::Invoke(float seconds, Action action) {
    return Service<Scheduler>().CallAfter(*this, Seconds(seconds), std::move(action));
}

void Component::CancelInvokes() {
    Service<Scheduler>().StopAll(*this, Scheduler::Kind::TimedCall);
}

void Component::Wake() {
    if (awake_ || destroyed_ || !node_->IsActiveInHierarchy()) return;
    awake_ = true;
    Engine::Survive([this] { Awake(); });
}

void Component::Refresh() {
    // Hangs on the node alone: switching off just the component does not stop its routines here.
    if (!node_->IsActiveInHierarchy()) StopAllRoutines();
    const bool shouldRun = awake_ && enabled_ && !destroyed_ && node_->IsActiveInHierarchy();
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (running_) {
        if (!started_) Service<Scenes>().QueueStart(*this);
        Engine::Survive([this] { OnEnable(); });
        // It may have been switched off from within, and gone on to listen.
        if (!running_) StopListening(*this, listenedTo_);
        return;
    }
    StopListening(*this, listenedTo_);
    Engine::Survive([this] { OnDisable(); });
}

void Component::RunStart() {
    // One switched off before its turn keeps `started_` false, so Refresh queues it again when it
    // next runs.
    if (!running_ || started_) return;
    started_ = true;
    Engine::Survive([this] { Start(); });
}

void Component::RunDestroy() {
    if (std::exchange(destroyed_, true)) return;
    // With `destroyed_` set this can only switch off, so OnDisable comes before OnDestroy. One
    // that never woke gets neither.
    Refresh();
    if (awake_) Engine::Survive([this] { OnDestroy(); });
}

}  // namespace kolbrix
