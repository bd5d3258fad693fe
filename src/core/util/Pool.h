#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/base/Object.h"

namespace kolbrix::VossbergPool {

class IPooleableObject {
public:
    virtual ~IPooleableObject() = default;

    /// Called on the template: makes a new item of its own type, owned by the scene.
    virtual IPooleableObject* Generate() = 0;
    /// Called on an idle item that the pool drops.
    virtual void DestroyObject() = 0;
};

/// Tracks which copies of a template are idle and which are in use. It owns none of them, and neither shows nor hides
/// them. `T` is an `Object` and an `IPooleableObject`.
template <class T>
class Pool {
public:
    /// The template is never handed out and never destroyed by the pool.
    explicit Pool(T& base) : baseObject(base) {}

    void SetSize(int size) { ResizePool(size); }

    /// Items in use are never dropped, so the pool may stay larger than `size`.
    void ResizePool(int size) {
        while (GetSize() < size) availableObjects.push_back(Generate());
        while (GetSize() > size && !availableObjects.empty()) {
            if (T* idle = TakeIdle()) idle->DestroyObject();
        }
    }

    /// The item that has been idle longest. Null when there is none and none may be made.
    T* Take(bool createIfNoAvailable) {
        T* item = nullptr;
        while (!item && !availableObjects.empty()) item = TakeIdle();
        if (!item && createIfNoAvailable) item = Generate();
        if (item) usedObjects.emplace_back(item);
        return item;
    }

    /// False for an item that is not in use.
    bool Release(Handle<T> item) {
        const auto used = std::find(usedObjects.begin(), usedObjects.end(), item);
        if (!item || used == usedObjects.end()) return false;
        usedObjects.erase(used);
        availableObjects.push_back(item);
        return true;
    }

    int GetSize() const { return AvailableObjects() + UsedObjects(); }
    int AvailableObjects() const { return static_cast<int>(availableObjects.size()); }
    int UsedObjects() const { return static_cast<int>(usedObjects.size()); }
    /// The live list, in the order taken: copy it before releasing in a loop.
    const std::vector<Handle<T>>& GetUsedObjects() const { return usedObjects; }

private:
    T* Generate() { return &dynamic_cast<T&>(*baseObject->Generate()); }

    /// Null when the scene has destroyed that item in the meantime.
    T* TakeIdle() {
        T* item = availableObjects.front().Get();
        availableObjects.pop_front();
        return item;
    }

    std::deque<Handle<T>> availableObjects;
    std::vector<Handle<T>> usedObjects;
    Handle<T> baseObject;
};

}  // namespace kolbrix::VossbergPool
