#include "engine/base/Object.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <cxxabi.h>

namespace kolbrix {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

// Never destroyed: static events are objects too, and they die in no particular order.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

const std::uint32_t* ObjectId::generations_ = nullptr;

ObjectId ObjectId::Acquire() {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        generations_ = table.generations.data();
    }
    ObjectId id;
    id.slot_ = table.free.back();
    id.generation_ = table.generations[id.slot_];
    table.free.pop_back();
    return id;
}

void ObjectId::Release() const {
    if (!IsAlive()) return;
    SlotTable& table = Slots();
    // A slot whose generations have run out is left unused rather than repeat an id.
    if (++table.generations[slot_] != 0) table.free.push_back(slot_);
}

void ThrowNullHandle(const std::type_info& pointerType) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("followed a null handle: ") + (name ? name.get() : pointerType.name()));
}

}  // namespace kolbrix
