/*
 * Checks how a singleton is found, made or refused according to the attribute on its type. Each
 * small type below carries a different attribute, and one carries none, so that each way of
 * getting an instance can succeed or fail separately. Asking for the instance tries the listed
 * ways in turn, while asking whether one exists makes nothing. Failures are read from the captured
 * log.
 */
#include "pelkolib/core/engine_singleton.h"

#include "support/engine_fixture.h"

namespace PelkoLib::Core {
namespace {

using namespace platform;
using enum EngineSingletonAttribute::Type;
using testing::ElementsAre;

struct Warden final : EngineSingleton<Warden> {
  // With true here the instance goes with its scene; Resident has false and stays.
  static inline const EngineSingletonAttribute singletonAttribute{{ExistsInScene, CreateOnNewGameObject}, true};

  void OnAwake() override { ++awakenings; }

  int awakenings = 0;
};

struct Resident final : EngineSingleton<Resident> {
  static inline const EngineSingletonAttribute singletonAttribute{LoadedFromResources, false, "Home"};
};

// It names no path to load from, so once the scene holds none the second way must fail as well.
struct Pathless final : EngineSingleton<Pathless> {
  static inline const EngineSingletonAttribute singletonAttribute{{ExistsInScene, LoadedFromResources}, true};
};

struct Placed final : EngineSingleton<Placed> {
  static inline const EngineSingletonAttribute singletonAttribute{ExistsInScene, true};
};

struct Unmarked final : EngineSingleton<Unmarked> {};

using Singletons = test::EngineFixture;

TEST_F(Singletons, OneIsMadeOnDemandForEachScene) {
  EXPECT_FALSE(Warden::InstanceExists());
  const Ref<Warden> first = Warden::Instance();
  EXPECT_EQ(first->GetObject().name, "Warden Singleton");
  EXPECT_EQ(Warden::Instance(), first);
  // Two requests gave the same object, and it woke just once.
  EXPECT_EQ(first->awakenings, 1);

  LoadScene("{}");
  EXPECT_FALSE(Warden::InstanceExists());
  EXPECT_TRUE(Warden::Instance());
}

TEST_F(Singletons, ASecondOneDestroysItsWholeObjectWithoutWaking) {
  const Ref<Warden> first = Scene::Create().Add<Warden>();
  const Ref<SceneObject> other = Scene::Create();
  // The component can still be read here, since its object is destroyed only by the time the frame
  // has run.
  EXPECT_EQ(other->Add<Warden>().awakenings, 0);
  RunFrames();
  EXPECT_FALSE(other);
  EXPECT_EQ(Warden::Instance(), first);
}

TEST_F(Singletons, OneFromATemplateCanOutlastItsScene) {
  // The template names the behaviour as text, so the type must be registered before it is loaded.
  Types::Register<Resident>();
  WriteAsset("Home", R"({"behaviours": {"Resident": {}}})");
  const Ref<Resident> resident = Resident::Instance();
  LoadScene("{}");
  ASSERT_TRUE(resident);
  EXPECT_TRUE(resident->GetObject().Active());
}

TEST_F(Singletons, OneInTheSceneCountsOnlyOnceItIsActive) {
  SceneObject& object = Scene::Create();
  object.SetActive(false);
  const Ref<Placed> placed = object.Add<Placed>();
  // The object exists but is inactive, so the search fails and logs an error.
  EXPECT_FALSE(Placed::Instance());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot find an object with a Placed .  Please add one to the scene."));
  object.SetActive(true);
  EXPECT_EQ(Placed::Instance(), placed);
}

TEST_F(Singletons, OnlyTheLastAttemptReportsItsFailure) {
  // Each call returns nothing, so the chain runs all three, and the errors follow in that order.
  // No "Home" asset is written in this test, so Resident fails too.
  EXPECT_FALSE(Pathless::Instance() || Resident::Instance() || Unmarked::Instance());
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("EngineSingletonAttribute.resourcesLoadPath is not a valid Resources location in Pathless",
                          "Failed to load prefab with Resident component attached to it from folder Resources/Home.  "
                          "Please add a prefab with the component to that location, or update the location.",
                          "Cannot find EngineSingleton attribute on Unmarked"));
}

}  // namespace
}  // namespace PelkoLib::Core
