/*
 * Checks which fields the tuning panel collects from the systems of a manager, and that setting
 * one through the panel reaches the live system. `Mover` and `Jumper` describe fields that differ
 * in type, marking, visibility and storage, and `Names` turns the collected entries into
 * "Type.field" strings to compare.
 */
#include "ecs/system.h"
#include "ecs/world_fixture.h"
#include "pelkolib/debug/tune_mono.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"

namespace Pelko::Ecs {
namespace {

using PelkoLib::Tune::TuneAttribute;
using PelkoLib::Tune::TuneMono;
using testing::ElementsAre;

struct Mover : System {
  static void Describe(platform::TypeBuilder<Mover>& type) {
    type.Field("laps", &Mover::laps).Marked<TuneAttribute>();
    // Private, so it is listed for a `Mover` itself but not for a `Jumper`, which inherits it.
    type.Field("secret", &Mover::secret).Private().Marked<TuneAttribute>();
  }

  int laps = 0;
  int secret = 0;
};

struct Jumper final : Mover {
  static void Describe(platform::TypeBuilder<Jumper>& type) {
    type.Base<Mover>().Field("unmarked", &Jumper::unmarked);
    type.Field("height", &Jumper::height).Marked<TuneAttribute>();
    type.Field("drift", &Jumper::drift).Marked<TuneAttribute>();
    // Marked, but a 64-bit integer is not gathered among the `int` values.
    type.Field("wide", &Jumper::wide).Marked<TuneAttribute>();
    type.Field("shared", &Jumper::shared).Marked<TuneAttribute>();
  }

  float unmarked = 0;
  float height = 0;
  platform::Vector2 drift;
  std::int64_t wide = 0;
  // Marked as well, yet left out because it belongs to the type and not to one system.
  static inline float shared = 0;
};

// Has no description, and so no fields to offer; the panel passes over it without failing.
struct Undescribed final : System {};

std::vector<std::string> Names(const std::vector<TuneMono::TunedValue>& values) {
  std::vector<std::string> names;
  // Uses the type of the system, not the one that declares the field, so the inherited `laps`
  // reads "Jumper.laps".
  for (const auto& [field, system] : values) names.push_back(system.type->name + '.' + field->name);
  return names;
}

using Tuning = WorldFixture;

TEST_F(Tuning, GathersTheMarkedInstanceFieldsOfEachSystem) {
  platform::Engine engine({});
  SystemManager manager(world);
  auto& jumper = manager.AddSystem<Jumper>({});
  manager.AddSystem<Undescribed>({});
  manager.AddSystem<Mover>({});
  TuneMono::Tune(platform::Ref(manager));

  const TuneMono& panel = *platform::Scene::Find("--- TUNE ---")->Get<TuneMono>();
  EXPECT_THAT(Names(panel.intValues), ElementsAre("Jumper.laps", "Mover.laps", "Mover.secret"));
  EXPECT_THAT(Names(panel.vector2Values), ElementsAre("Jumper.drift"));
  ASSERT_THAT(Names(panel.floatValues), ElementsAre("Jumper.height"));
  panel.floatValues[0].fieldInfo->Set(panel.floatValues[0].system, 2.5f);
  EXPECT_EQ(jumper.height, 2.5f);

  EXPECT_THROW(TuneMono::Tune(platform::Ref<SystemManager>()), std::logic_error);
}

}  // namespace
}  // namespace Pelko::Ecs
