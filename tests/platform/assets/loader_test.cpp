/*
 * Loads scenes, templates and assets from JSON and checks the objects that result, or the single
 * error and the untouched scene when a file is faulty. The behaviours and the asset declared here
 * tell the loader their fields through Describe; the fixture registers them and writes the files
 * that refer to one another. A behaviour first gets its defaults, then the fields of the template,
 * then those of the scene, and is validated before it counts as created.
 */
#include "platform/assets/resources.h"
#include "support/engine_fixture.h"
#include "support/matchers.h"

namespace platform {
namespace {

using test::Near;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct Paint final : Asset {
  static void Describe(TypeBuilder<Paint>& type) { type.Field("color", &Paint::color).Field("under", &Paint::under); }

  Color color;
  std::shared_ptr<Paint> under;
};

// A plain value inside a behaviour: it is not registered by itself, and the loader reaches its
// fields through the behaviour's wiring field.
struct Wiring {
  enum class Kind { Series, Parallel };

  static void Describe(TypeBuilder<Wiring>& type) {
    type.Field("kind", &Wiring::kind).Field("volts", &Wiring::volts).Field("ends", &Wiring::ends);
  }

  Kind kind = Kind::Series;
  int volts = 0;
  std::vector<Ref<Transform>> ends;
};

struct Gadget : Behaviour {
  static void Describe(TypeBuilder<Gadget>& type) {
    type.Field("wiring", &Gadget::wiring).Field("paint", &Gadget::paint).Field("next", &Gadget::next);
  }

  // Runs before the file's fields are applied, so 230 holds where a file does not name volts.
  void OnReset() override { wiring.volts = 230; }
  void OnValidate() override {
    // The message of the exception ends up in the log, with the path of the behaviour and not of a
    // field.
    if (wiring.volts < 0) throw std::invalid_argument("negative volts");
  }
  void OnCreate() override { created = true; }

  Wiring wiring;
  std::shared_ptr<Paint> paint;
  Ref<SceneObject> next;
  // Not described, so no file can set it; it tells live objects from templates.
  bool created = false;
};

// Has no Describe of its own and takes the fields of Gadget.
struct Lamp final : Gadget {};

class LoaderTest : public test::EngineFixture {
 protected:
  LoaderTest() {
    Types::Register<Paint, Gadget, Lamp>();
    WriteAsset("Paints/Red", R"({"type": "Paint", "color": "#FF0000"})");
    WriteAsset("Lamp", R"({
      "behaviours": {"Lamp": {"wiring": {"ends": ["Arm/Bulb", "."]}, "paint": "Paints/Red", "next": "@Lamp"}},
      "children": [{"name": "Arm", "position": [0, 1, 0], "children": [{"name": "Bulb"}]}]})");
  }
};

TEST_F(LoaderTest, OverridesChangeOnlyWhatTheyName) {
  // The dotted "wiring.kind" changes that one field and keeps the rest of wiring. "Lamp#2" puts a
  // second Lamp on the same object, which makes three lamps from two children.
  ASSERT_TRUE(LoadScene(R"({"children": [
    {"template": "Lamp", "name": "desk", "position": [2, 0, 0],
     "behaviours": {"Lamp": {"wiring.kind": "Parallel"}, "Lamp#2": {"enabled": false, "wiring": {"kind": 1}}},
     "set": {"Arm/Bulb": {"position": [0, 0, 5]}, ":Lamp.next": "Lamp"}},
    {"template": "Lamp", "set": {":Lamp.wiring.volts": 12, ":Lamp.paint": {"color": [0, 1, 0, 1]}}}]})"));

  const auto lamps = Scene::FindAll<Lamp>();
  ASSERT_EQ(lamps.size(), 3u);
  EXPECT_EQ(lamps[0]->wiring.kind, Wiring::Kind::Parallel);
  EXPECT_EQ(lamps[0]->wiring.volts, 230);
  // The places add up: desk at (2, 0, 0), Arm at (0, 1, 0) and the overridden Bulb at (0, 0, 5)
  // give (2, 1, 5).
  EXPECT_THAT(lamps[0]->wiring.ends.at(0)->Position(), Near(Vector3(2, 1, 5)));
  // "Lamp" without an @ means an object in the scene. The first child was renamed to desk, so the
  // name fits the second one.
  EXPECT_EQ(lamps[0]->next, Ref(lamps[2]->GetObject()));
  EXPECT_EQ(lamps[0]->paint, Resources::Load<Paint>("Paints/Red"));
  EXPECT_EQ(lamps[1]->wiring.kind, Wiring::Kind::Parallel);
  EXPECT_FALSE(lamps[1]->Enabled());
  EXPECT_EQ(lamps[2]->wiring.volts, 12);
  EXPECT_EQ(lamps[2]->paint->color, Colors::green);
}

TEST_F(LoaderTest, EachCloneRefersToItsOwnObjects) {
  const Ref<SceneObject> original = Resources::LoadTemplate("Lamp");
  for (int i = 0; i < 2; ++i) {
    const SceneObject& clone = Scene::Clone(*original, Vector3(i, 0, 0), Quaternion());
    const Lamp& lamp = *clone.Get<Lamp>();
    // The template's paths "Arm/Bulb" and "." must lead to objects inside the clone, not back into
    // the template or to the other clone.
    EXPECT_THAT(lamp.wiring.ends, ElementsAre(clone.GetTransform().Find("Arm/Bulb"), Ref(clone.GetTransform())));
    EXPECT_THAT(lamp.wiring.ends[0]->Position(), Near(Vector3(i, 1, 0)));
    EXPECT_TRUE(lamp.created);
  }
  // A loaded template stays outside the scene: it is not created, and FindAll counts just the two
  // clones.
  EXPECT_FALSE(original->Get<Lamp>()->created);
  EXPECT_EQ(Scene::FindAll<Lamp>().size(), 2u);
}

TEST_F(LoaderTest, AFaultyFileGivesOneErrorWithItsPlaceAndChangesNothing) {
  // Knot and Loop refer to themselves and would recurse without end if followed blindly. Broken is
  // wrong inside a file that another one names, so its error must start with its own name.
  WriteAsset("Knot", R"({"children": [{"template": "Knot"}]})");
  WriteAsset("Paints/Loop", R"({"type": "Paint", "under": "Paints/Loop"})");
  WriteAsset("Broken", R"({"behaviours": {"Lamp": {"next": "@Lamp", "watts": 1}}})");
  const auto gadget = [](std::string fields) { return R"({"behaviours": {"Gadget": )" + fields + "}}"; };
  // In the first case the stray brace is the 11th character of its line. The row of 100,000
  // brackets would exhaust the stack of a parser that recurses without a limit, and 3000000000
  // does not fit a 32-bit int.
  const struct {
    std::string json, place, problem;
  } cases[] = {
      {"{\n  \"name\": }", "Scene", "line 2, column 11"},
      {std::string(100'000, '['), "Scene", "nested too deeply"},
      {R"({"name": "a", "name": "b"})", "Scene", "\"name\" twice"},
      {"[]", "Scene", "expected an object"},
      {R"({"children": [{"nmae": 1}]})", "Scene", "/children/0/nmae: an object has no key"},
      {R"({"position": [1, 2]})", "Scene", "/position: expected 3 numbers"},
      {R"({"layer": "Attic"})", "Scene", "/layer: there is no layer"},
      {R"({"behaviours": {"Widget": {}}})", "Scene", "/behaviours/Widget: there is no type"},
      {R"({"behaviours": {"Paint": {}}})", "Scene", "/behaviours/Paint: Paint is not a behaviour"},
      {gadget(R"({"wiring": {"amps": 1}})"), "Scene", "/behaviours/Gadget/wiring/amps: Wiring has no field"},
      {gadget(R"({"wiring.volts": 3000000000})"), "Scene", "/wiring.volts: expected a number from"},
      {gadget(R"({"wiring.volts": -1})"), "Scene", "/behaviours/Gadget: negative volts"},
      {gadget(R"({"wiring.kind": 2})"), "Scene", "expected one of Series, Parallel"},
      {gadget(R"({"wiring.ends": ["Nowhere"]})"), "Scene", "/wiring.ends/0: there is no object \"Nowhere\""},
      {gadget(R"({"paint": {"color": "#12345"}})"), "Scene", "/paint/color: expected \"#RRGGBB\""},
      {gadget(R"({"paint": "Paints/Loop"})"), "Paints/Loop.json", "refers to itself"},
      {gadget(R"({"next": "@Broken"})"), "Broken.json", "/behaviours/Lamp/watts"},
      {gadget(R"({"next": "@/etc/passwd"})"), "Scene", "/next: the path \"/etc/passwd\" leaves the assets folder"},
      {R"({"template": "Paints/../../Lamp"})", "Scene", "/template: the path \"Paints/../../Lamp\" leaves"},
      {R"({"template": "Missing"})", "Scene", "/template: there is no asset Missing.json"},
      {R"({"template": "Knot"})", "Knot.json", "/children/0/template: the template Knot contains itself"},
      {R"({"template": "Lamp", "set": {"Arm:Lamp.next": null}})", "Scene", "/set/Arm:Lamp.next: Arm has no Lamp"},
  };

  const Ref<SceneObject> resident = Scene::Create();
  // Counted after the resident is made, so the number must come out the same after each failure:
  // objects built before the error was met have to be gone again.
  const std::size_t objects = Object::LiveCount();
  for (const auto& [json, place, problem] : cases) {
    // Cuts the text short, since one case is 100,000 characters long.
    SCOPED_TRACE(json.substr(0, 100));
    EXPECT_FALSE(LoadScene(json));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(StartsWith(place), HasSubstr(problem))));
    EXPECT_THAT(Scene::Roots(), ElementsAre(resident));
    EXPECT_EQ(Object::LiveCount(), objects);
  }
}

TEST_F(LoaderTest, AnAsynchronousLoadReplacesAllButTheKeptObjects) {
  const Ref<SceneObject> old = Scene::Create();
  // Starts as a child of old but has to survive it, so at the end it is expected among the roots.
  const Ref<SceneObject> kept = Scene::Create("kept", old->GetTransform());
  Scene::KeepAcrossScenes(*kept);
  const auto missing = Scene::LoadAsync("Missing");
  const auto load = Scene::LoadAsync("Lamp");

  RunFrames(2);
  EXPECT_TRUE(missing->done && missing->failed);
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  // The old scene stays whole while the new one is on its way; the swap comes with the third
  // frame.
  EXPECT_TRUE(old && !load->done && load->progress > 0);

  RunFrames();
  EXPECT_TRUE(load->done && !load->failed);
  EXPECT_THAT(Scene::Roots(), ElementsAre(kept, Scene::Find("Lamp")));
}

}  // namespace
}  // namespace platform
