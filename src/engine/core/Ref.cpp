/*
 * Keeps one table of slots through which handles find their Referent. A Referent takes a slot when
 * constructed and gives it back in Retire, which raises the slot's generation so that older
 * handles stop matching. While a HandleRemap lives, gRemap makes the copy constructor use reserved
 * slots. The table has no lock.
 */
#include "engine/core/Ref.h"

#include "engine/core/HandleRemap.h"
#include "engine/core/TypeName.h"

#include <stdexcept>
#include <vector>

namespace vx {

namespace {

// Stands in for the table until the first slot is taken, so a default Ref can already be resolved.
Handles::Entry gNothing{nullptr, 0};
const HandleRemap* gRemap = nullptr;

struct Slots {
    std::vector<Handles::Entry> Entries{gNothing};
    std::vector<uint32_t> Free;
};

// Never freed: static objects may retire their handles at any point of the program's exit.
Slots& GetSlots() {
    static auto* const slots = new Slots;
    return *slots;
}

Handle TakeSlot(Referent* target) {
    Slots& slots = GetSlots();
    if (slots.Free.empty()) {
        slots.Free.push_back(uint32_t(slots.Entries.size()));
        slots.Entries.push_back({nullptr, 1});
        // push_back may have moved the entries, so the shared pointer is refreshed.
        Handles::Table = slots.Entries.data();
    }
    const uint32_t slot = slots.Free.back();
    slots.Free.pop_back();
    slots.Entries[slot].Target = target;
    return {slot, slots.Entries[slot].Generation};
}

void FreeSlot(Handle handle) {
    // If generation 3 is retired, the slot moves to 4, and Refs that still hold 3 read as missing
    // even after reuse.
    Handles::Table[handle.Slot] = {nullptr, handle.Generation + 1};
    GetSlots().Free.push_back(handle.Slot);
}

} // namespace

Handles::Entry* Handles::Table = &gNothing;
bool Handles::Remapping = false;

Handle Handles::Remapped(Handle original) { return gRemap->Find(original); }

void Handles::ThrowMissing(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error("a reference to " + name + " is missing");
}

Referent::Referent() : mHandle(TakeSlot(this)) {}

Referent::Referent(const Referent& original) : mHandle(gRemap ? gRemap->Find(original.mHandle) : original.mHandle) {
    // Find returns the original handle when nothing was reserved, so equality means that this copy
    // needs a slot of its own.
    if (mHandle == original.mHandle) {
        mHandle = TakeSlot(this);
    } else {
        Handles::Table[mHandle.Slot].Target = this;
    }
}

Referent::~Referent() { Retire(); }

void Referent::Retire() {
    if (IsAlive()) {
        FreeSlot(mHandle);
    }
}

HandleRemap::HandleRemap() {
    gRemap = this;
    Handles::Remapping = true;
}

HandleRemap::~HandleRemap() {
    gRemap = nullptr;
    Handles::Remapping = false;
    for (const auto& [slot, copy] : mCopyBySlot) {
        const Handles::Entry& entry = Handles::Table[copy.Slot];
        // Frees only reservations that no copy took. A copy made and already destroyed has raised
        // the generation, so its slot is not freed twice.
        if (!entry.Target && entry.Generation == copy.Generation) {
            FreeSlot(copy);
        }
    }
}

void HandleRemap::Reserve(const Referent& original) { mCopyBySlot[original.GetHandle().Slot] = TakeSlot(nullptr); }

Handle HandleRemap::Find(Handle original) const {
    const auto found = mCopyBySlot.find(original.Slot);
    // The map knows only slots, so Resolve keeps a stale handle to an earlier tenant from being
    // led to the copy.
    return found != mCopyBySlot.end() && Handles::Resolve(original) ? found->second : original;
}

} // namespace vx
