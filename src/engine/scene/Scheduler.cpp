#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/Engine.h"

namespace kolbrix {

/// Stopping only retires a task; its frames are freed later, since it may be the very routine that is running.
struct ScheduledTask : Object {
    using Object::Retire;

    void WaitFor(Wait wait) {
        const Clock& clock = Engine::Get().clock;
        waitKind = wait.kind;
        dueTime = (wait.kind == Wait::Kind::RealTime ? clock.realNow : clock.now) + wait.seconds;
        waitFrame = clock.frame;
    }

    bool IsDue(const Clock& clock, bool endOfFrame) const {
        // Sums of frame lengths fall a hair short of a round time; that must not cost a frame.
        constexpr double kSlack = 1e-5;
        if (waitKind == Wait::Kind::EndOfFrame) return endOfFrame;
        const double now = waitKind == Wait::Kind::RealTime ? clock.realNow : clock.now;
        return !endOfFrame && clock.frame > waitFrame && now + kSlack >= dueTime;
    }

    bool CanGoOn() const {
        return IsAlive() && owner.IsAlive() && std::ranges::all_of(subjects, [](ObjectId subject) {
                   return subject == ObjectId() || subject.IsAlive();
               });
    }

    ObjectId owner;
    Scheduler::Kind kind = Scheduler::Kind::Routine;
    Action action;
    std::vector<Routine> stack;      ///< The routine, then those that it is waiting for.
    std::vector<ObjectId> subjects;  ///< The `this` of each of them.
    Wait::Kind waitKind = Wait::Kind::GameTime;
    double dueTime = 0;
    long waitFrame = 0;
};

void Task::Stop() {
    if (task_) task_->Retire();
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

ScheduledTask& Scheduler::Add(const Object& owner, Kind kind) {
    ScheduledTask& task = *tasks_.emplace_back(std::make_unique<ScheduledTask>());
    task.owner = owner.Id();
    task.kind = kind;
    return task;
}

Task Scheduler::Start(const Object& owner, Routine routine) {
    ScheduledTask& task = Add(owner, Kind::Routine);
    task.subjects.push_back(routine.frame_.promise().subject);
    task.stack.push_back(std::move(routine));
    Engine::Survive([&task] { Step(task); });
    return Task(task);
}

Task Scheduler::CallAfter(const Object& owner, Wait wait, Action action) {
    ScheduledTask& task = Add(owner, Kind::TimedCall);
    task.action = std::move(action);
    task.WaitFor(wait);
    return Task(task);
}

void Scheduler::StopAll(const Object& owner, Kind kind) {
    for (const auto& task : tasks_) {
        if (task->owner == owner.Id() && task->kind == kind) task->Retire();
    }
}

void Scheduler::Step(ScheduledTask& task) {
    while (!task.stack.empty() && task.CanGoOn()) {
        const Routine::Frame frame = task.stack.back().frame_;
        Routine::promise_type& promise = frame.promise();
        frame.resume();
        if (promise.failure) {
            task.Retire();
            std::rethrow_exception(promise.failure);
        }
        if (frame.done()) {
            task.stack.pop_back();
            task.subjects.pop_back();
        } else if (promise.inner) {
            task.subjects.push_back(promise.inner.promise().subject);
            task.stack.push_back(Routine(std::exchange(promise.inner, nullptr)));
        } else {
            task.WaitFor(promise.wait);
            return;
        }
    }
    task.Retire();
}

void Scheduler::Run(bool endOfFrame) {
    const Clock& clock = Engine::Get().clock;
    // By index: a step may start further tasks, and those wait for the next pass.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        ScheduledTask& task = *tasks_[i];
        if (!task.CanGoOn() || !task.IsDue(clock, endOfFrame)) continue;
        if (task.kind == Kind::Routine) {
            Engine::Survive([&task] { Step(task); });
        } else {
            task.Retire();
            Engine::Survive(task.action);
        }
    }
}

void Scheduler::RunDue() {
    Run(/*endOfFrame=*/false);
}

void Scheduler::RunEndOfFrame() {
    Run(/*endOfFrame=*/true);
    // Moved out before they are freed: the destructor of a routine's local may come back here.
    std::vector<std::unique_ptr<ScheduledTask>> ended;
    for (auto& task : tasks_) {
        if (!task->CanGoOn()) ended.push_back(std::move(task));
    }
    std::erase(tasks_, nullptr);
}

void Scheduler::Clear() {
    const auto ended = std::exchange(tasks_, {});
}

}  // namespace kolbrix
