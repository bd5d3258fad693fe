/*
 * Changes a listener list by replacing it. Append, RemoveLast and RemoveAll each copy the living
 * listeners, alter the copy and store it as a new shared list, so a cast still walking the old one
 * is undisturbed and the entries of destroyed owners drop out.
 */
#include "engine/base/Event.h"

#include <algorithm>
#include <iterator>

namespace kolbrix {

std::vector<EventBase::Listener> EventBase::Living() const {
    std::vector<Listener> living;
    if (!listeners_) return living;
    // One spare place, so that the push in Append need not reallocate.
    living.reserve(listeners_->size() + 1);
    std::ranges::copy_if(*listeners_, std::back_inserter(living), [](auto& entry) { return entry.owner.IsAlive(); });
    return living;
}

std::size_t EventBase::ListenerCount() const {
    return Living().size();
}

void EventBase::Append(Listener listener) {
    std::vector<Listener> list = Living();
    list.push_back(std::move(listener));
    listeners_ = std::make_shared<const std::vector<Listener>>(std::move(list));
}

void EventBase::RemoveLast(ObjectId owner, const MethodKey& method) {
    std::vector<Listener> list = Living();
    const auto last = std::find_if(list.rbegin(), list.rend(), [&](const Listener& entry) {
        return entry.owner == owner && entry.method == method;
    });
    // A reverse iterator's base lies one past its element, hence the step before converting.
    if (last != list.rend()) list.erase(std::next(last).base());
    listeners_ = std::make_shared<const std::vector<Listener>>(std::move(list));
}

void EventBase::RemoveAll(const Object* owner) {
    std::vector<Listener> list = Living();
    std::erase_if(list, [owner](const Listener& entry) { return entry.owner == owner->Id(); });
    listeners_ = std::make_shared<const std::vector<Listener>>(std::move(list));
}

}  // namespace kolbrix
