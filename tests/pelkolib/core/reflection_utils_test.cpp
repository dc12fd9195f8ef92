/*
 * Checks reading, writing and calling members by name on two described types, a base and one
 * derived from it. Their descriptions decide what can be found: names clash, a setter is left out
 * and some members are private, each to set up one case. The tests pass the derived type's
 * information with an instance bound to the fixture's kettle, and then look at the kettle itself.
 */
#include "pelkolib/core/reflection_utils.h"

#include <array>

#include <gmock/gmock.h>

#include "platform/types/type_builder.h"
#include "support/log_capture.h"

namespace PelkoLib::Utils::ReflectionUtils {
namespace {

struct OnCheck : platform::Marker {};
// Derives from the other marker, so a search for OnCheck also finds methods marked with this one.
struct OnThoroughCheck : OnCheck {};

struct Appliance {
  static void Describe(platform::TypeBuilder<Appliance>& type) {
    // Private applies to the member just added, so of these three only "serial" is hidden from
    // Kettle.
    type.Field("watts", &Appliance::watts).Field("built", &built).Field("serial", &Appliance::serial).Private();
    type.Method("Inspect", &Appliance::Inspect).Marked<OnThoroughCheck>();
    type.Method("Open", &Appliance::Open).Marked<OnCheck>().Private();
  }

  void Inspect() { calls += "inspect "; }
  void Open() { calls += "open "; }

  static inline int built = 0;
  int watts = 40;
  int serial = 1;
  std::string calls;
};

struct Kettle : Appliance {
  static void Describe(platform::TypeBuilder<Kettle>& type) {
    // "watts" repeats the name of the base field but yields the litres, so a lookup shows which is
    // found first: 40 is the field, 2 would be the property. "capacity" has no setter.
    type.Base<Appliance>().Property("watts", &Kettle::Litres).Property("capacity", &Kettle::Litres);
    type.Property("litres", &Kettle::Litres, &Kettle::Fill);
    type.Method("Fail", &Kettle::Fail).Marked<OnCheck>().Method("Pour", &Kettle::Pour).Marked<OnCheck>();
    // Two methods under one name make a lookup by that name ambiguous.
    type.Method("Twin", &Kettle::Fail).Method("Twin", &Kettle::Pour);
  }

  int Litres() const { return litres; }
  void Fill(int amount) { litres = amount; }
  int Pour(int amount) { return litres -= amount; }
  void Fail() { throw std::runtime_error("failed"); }

  int litres = 2;
};

class Reflection : public testing::Test {
 protected:
  Kettle kettle;
  const platform::TypeInfo& type = platform::TypeOf<Kettle>();
  // Declared after the kettle, because members are initialised in order and this one refers to it.
  const platform::Instance instance = platform::InstanceOf(kettle);
};

TEST_F(Reflection, FindsFieldsBeforePropertiesAndNothingPrivateToABase) {
  EXPECT_EQ(std::any_cast<int>(PelGet(type, instance, "watts")), 40);
  EXPECT_TRUE(PelSet(type, instance, "litres", 5));
  EXPECT_EQ(kettle.litres, 5);
  // A static field needs no instance.
  EXPECT_TRUE(PelSet(type, {}, "built", 7));
  EXPECT_EQ(Appliance::built, 7);
  EXPECT_TRUE(PelHas(platform::TypeOf<Appliance>(), "serial"));
  // In turn: private to the base, different in case, and a method rather than a value.
  for (const char* missing : {"serial", "Watts", "Pour"}) {
    EXPECT_FALSE(PelHas(type, missing) || PelGet(type, instance, missing).has_value()) << missing;
    EXPECT_FALSE(PelSet(type, instance, missing, 0)) << missing;
  }
}

TEST_F(Reflection, AStoreThatCannotBeMadeThrows) {
  // The three stores fail for different reasons: a wrong type, no setter, and no instance for a
  // field that needs one.
  EXPECT_ANY_THROW(PelSet(type, instance, "watts", std::string("many")));
  EXPECT_ANY_THROW(PelSet(type, instance, "capacity", 1));
  EXPECT_ANY_THROW(PelSet(type, {}, "watts", 1));
  EXPECT_EQ(kettle.watts, 40);
}

TEST_F(Reflection, CallsByNameAndPassesFailuresOn) {
  // Two litres less the two poured leaves 0.
  EXPECT_EQ(std::any_cast<int>(PelCall(type, instance, "Pour", std::array{std::any(2)})), 0);
  // A void method gives back an empty value.
  EXPECT_FALSE(PelCall(type, instance, "Inspect").has_value());
  EXPECT_FALSE(PelHasMethod(type, "Open"));
  EXPECT_THROW(PelCall(type, instance, "Open"), std::invalid_argument);
  EXPECT_THROW(PelHasMethod(type, "Twin"), std::invalid_argument);
  EXPECT_THROW(PelCall(type, instance, "Fail"), std::runtime_error);
}

TEST_F(Reflection, AMarkedMethodThatFailsCostsALogLineAndTheRestStillRun) {
  test::LogCapture log;
  PelCallWithAttribute<OnCheck>(type, instance);
  // "Pour" fails because it wants an argument and gets none here. "Inspect" still runs, and "Open"
  // is left out as private to the base.
  EXPECT_THAT(log.errors, testing::ElementsAre("Kettle-Fail", "Kettle-Pour"));
  EXPECT_EQ(kettle.calls, "inspect ");
}

}  // namespace
}  // namespace PelkoLib::Utils::ReflectionUtils
