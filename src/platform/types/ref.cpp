#include "platform/types/ref.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace platform {

/// Process-wide, so that a Ref which outlives an engine stays false in the next.
struct Object::Table {
  static Table& Get() {
    static Table table;
    return table;
  }

  /// What `slots` points at until the first object exists.
  static Slot none;

  std::vector<Slot> all{Slot()};
  std::vector<std::uint32_t> free;
  unsigned made = 0;
};

constinit Object::Slot Object::Table::none;
constinit Object::Slot* Object::slots = &Table::none;

Object::Object() {
  Table& table = Table::Get();
  if (table.free.empty()) {
    // The free list has room for every slot, so that Retire never allocates; it grows before the table does, so that a
    // growth that fails leaves both as they were.
    const std::size_t count = table.all.size() + 1;
    if (table.free.capacity() < count) table.free.reserve(std::max(count, 2 * table.free.capacity()));
    table.all.emplace_back();
    slots = table.all.data();
    table.free.push_back(static_cast<std::uint32_t>(count - 1));
  }
  Slot& slot = slots[table.free.back()];
  slot.object = this;
  id = {table.free.back(), slot.generation};
  instanceId = static_cast<int>(++table.made);
  table.free.pop_back();
}

void Object::Retire() noexcept {
  if (Resolve(id) != this) return;
  slots[id.slot] = {nullptr, id.generation + 1};
  Table::Get().free.push_back(id.slot);  // Within the room that was made with the slot.
}

std::size_t Object::LiveCount() { return Table::Get().all.size() - Table::Get().free.size() - 1; }

void ThrowMissingObject(bool wasSet) {
  throw std::logic_error(wasSet ? "a reference to a destroyed object was followed" : "an empty reference was followed");
}

}  // namespace platform
