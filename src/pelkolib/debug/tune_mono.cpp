/*
 * Creates the tuning panel and sorts the marked fields of each system that Setup passes in into
 * lists by value type.
 */
#include "pelkolib/debug/tune_mono.h"

#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"

namespace PelkoLib::Tune {

using namespace platform;

TuneMono& TuneMono::CreatePanel() { return Scene::Create("--- TUNE ---").Add<TuneMono>(); }

void TuneMono::Gather(Instance system) {
  if (!system.type) return;
  for (const FieldInfo* field : system.type->Fields()) {
    if (field->isStatic || field->isProperty || !field->Has<TuneAttribute>()) continue;
    const TunedValue value{field, system};
    const std::type_info& type = field->ValueType();
    // Types must match exactly: a marked double or enum fits no list and is left out silently.
    if (type == typeid(float)) floatValues.push_back(value);
    if (type == typeid(int)) intValues.push_back(value);
    if (type == typeid(bool)) boolValues.push_back(value);
    if (type == typeid(Vector3)) vector3Values.push_back(value);
    if (type == typeid(Vector2)) vector2Values.push_back(value);
  }
}

}  // namespace PelkoLib::Tune
