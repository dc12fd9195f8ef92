#pragma once

#include "ecs/filter.h"

namespace Pelko::Ecs {

struct Iterator {
  /// Calls `iterator` for every entity of the first filter with every entity of the second, an entity of both with
  /// itself too. It takes `(Entity, First&..., Entity, Second&...)`, or the same without the two entities.
  /// Both filters are locked throughout.
  template <class... First, class... Second, class Callback>
  static void Iterate(const Filter<First...>& filter1, const Filter<Second...>& filter2, Callback&& iterator) {
    filter1.Locked([&](FilterBase::Snapshot snapshot1) {
      filter2.Locked([&](FilterBase::Snapshot snapshot2) {
        filter1.template Walk<First...>(snapshot1, [&]([[maybe_unused]] Entity entity0, First&... first) {
          filter2.template Walk<Second...>(snapshot2, [&]([[maybe_unused]] Entity entity1, Second&... second) {
            if constexpr (std::is_invocable_v<Callback&, First&..., Second&...>) {
              iterator(first..., second...);
            } else {
              iterator(entity0, first..., entity1, second...);
            }
          });
        });
      });
    });
  }
};

}  // namespace Pelko::Ecs
