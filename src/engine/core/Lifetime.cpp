/*
 * Lets callbacks go dead with their owner through one table of slots for the whole process. An
 * owner's lifetime is a copy of its slot's number and generation; ending it raises the generation
 * in the table, so the copies handed out stop matching at once. The slot can then serve another
 * owner.
 */
#include "engine/core/Lifetime.h"

#include <utility>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Where the owner of a slot stands.
struct OwnerPlace {
    const void* where = nullptr;
    Lifetime standing;
};

// A lifetime is alive while its slot still holds its generation. Slot 0 never matches and slot 1 always does.
struct SlotTable {
    std::vector<std::uint32_t> generations{1, 1};
    std::vector<OwnerPlace> places{{}, {}};
    std::vector<std::uint32_t> unused;
};

// Kept undestroyed because owners that are statics themselves may still end their lifetimes here
// as the process ends.
SlotTable& Slots() {
    static Immortal<SlotTable> table;
    return *table;
}

// Where the owners made now stand.
OwnerPlace newOwnersPlace;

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

const void* Lifetime::Place() const {
    if (!Alive()) return nullptr;
    const auto& [where, standing] = Slots().places[slot];
    return standing.Alive() ? where : nullptr;
}

Owner::Owner() : place(newOwnersPlace.where), placeStanding(newOwnersPlace.standing) {
    RenewLifetime();
}

Owner::~Owner() {
    EndLifetime();
}

void Owner::EndLifetime() {
    // An owner ended earlier is ended again by its destructor; without this test its slot would be
    // listed as unused twice and go to two owners.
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
        table.places.emplace_back();
    }
    life.slot = table.unused.back();
    // A slot ended at generation 1 comes back at 2, so old copies holding 1 stay dead.
    life.generation = table.generations[life.slot];
    table.places[life.slot] = {place, placeStanding};
    table.unused.pop_back();
}

void Owner::SetPlace(const void* where, Lifetime standing) {
    place = where;
    placeStanding = standing;
    if (life.Alive()) Slots().places[life.slot] = {place, placeStanding};
}

// The outer place is kept and put back at the end, so placings can nest.
Owner::Placing::Placing(const void* where, Lifetime standing)
    : outerWhere(std::exchange(newOwnersPlace.where, where)),
      outerStanding(std::exchange(newOwnersPlace.standing, standing)) {}

Owner::Placing::~Placing() {
    newOwnersPlace = {outerWhere, outerStanding};
}

// Call it only while an exception is being handled: a bare throw without one terminates the
// process.
void ReportException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Defect("a callback failed: {}", error.what());
    }
}

}  // namespace engine
