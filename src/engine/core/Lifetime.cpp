#include "engine/core/Lifetime.h"

#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A lifetime is alive while its slot still holds its generation. Slot 0 never matches and slot 1 always does.
struct SlotTable {
    std::vector<std::uint32_t> generations{1, 1};
    std::vector<std::uint32_t> unused;
};

SlotTable& Slots() {
    static Immortal<SlotTable> table;
    return *table;
}

}  // namespace

Lifetime::Lifetime(const Owner* owner) {
    if (owner) *this = owner->life;
}

Lifetime Lifetime::Forever() {
    Lifetime forever;
    forever.slot = 1;
    forever.generation = 1;
    return forever;
}

bool Lifetime::Alive() const {
    return Slots().generations[slot] == generation;
}

Owner::Owner() {
    RenewLifetime();
}

Owner::~Owner() {
    EndLifetime();
}

void Owner::EndLifetime() {
    if (!life.Alive()) return;
    ++Slots().generations[life.slot];
    Slots().unused.push_back(life.slot);
}

void Owner::RenewLifetime() {
    EndLifetime();
    SlotTable& table = Slots();
    if (table.unused.empty()) {
        table.unused.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
    }
    life.slot = table.unused.back();
    life.generation = table.generations[life.slot];
    table.unused.pop_back();
}

void ReportException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Defect("a callback failed: {}", error.what());
    }
}

}  // namespace engine
