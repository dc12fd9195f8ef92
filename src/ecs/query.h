#pragma once

#include <string>
#include <vector>

#include "ecs/archetype.h"

namespace Pelko::Ecs {

/// The archetypes that a mask accepts, oldest first. It learns of them from the world that it is registered with, and
/// only of those made after that.
struct Query {
  template <ComponentType T>
  void IncludeComp() {
    componentMask.IncludeComponent(ComponentId<T>::Get());
  }
  template <ComponentType T>
  void ExcludeComp() {
    componentMask.ExcludeComponent(ComponentId<T>::Get());
  }
  template <TagType T>
  void IncludeTag() {
    componentMask.IncludeTag(TagId<T>::Get());
  }
  template <TagType T>
  void ExcludeTag() {
    componentMask.ExcludeTag(TagId<T>::Get());
  }

  int NumberOfEntities() const;
  bool IsEmpty() const { return NumberOfEntities() == 0; }
  std::string ToString() const;

  ComponentMask componentMask;
  std::vector<Archetype*> archetypes;
};

}  // namespace Pelko::Ecs
