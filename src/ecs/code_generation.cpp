/*
 * Writes C++ source text for filters of 1 to `nComponent` components, and for iterations over two
 * of them, and logs it. `Repeat` spells out the numbered lists, `FilterText` and `IterateText` put
 * them into raw-string patterns, and the public functions join the pieces into one string. In the
 * patterns a doubled brace stands for a single one, and a name or number in braces for a value. No
 * state is kept between calls.
 */
#include "ecs/code_generation.h"

#include <string>

#include <fmt/format.h>

#include "platform/core/log.h"

namespace Pelko::Ecs {
namespace {

using namespace fmt::literals;
using IteratorCodeGeneration::nComponent;

/// `pattern` for the numbers 0 to count - 1, each put in for "{0}".
std::string Repeat(int count, std::string_view pattern, std::string_view separator = ", ") {
  std::string text;
  // The pattern is a run-time value, hence `fmt::runtime`. With a count of 2, "T{0}& t{0}" gives
  // "T0& t0, T1& t1".
  for (int i = 0; i < count; ++i) text.append(i == 0 ? "" : separator).append(fmt::format(fmt::runtime(pattern), i));
  return text;
}

std::string FilterText(int n) {
  constexpr std::string_view forEach = R"(
  void ForEach(const {type}& iteratorFunc) const {{
    Locked([&](Snapshot counts) {{
      for (std::size_t a = 0; a < counts.size(); ++a) {{
        const Archetype& archetype = *query->archetypes[a];
        {pools}
        for (int i = 0; i < counts[a]; ++i) iteratorFunc({entity}{rows});
      }}
    }});
  }}
)";
  // `entity` brings its own trailing comma, so an empty one still leaves a valid call,
  // `iteratorFunc(pool0[i])`.
  const auto forEachText = [&](std::string_view type, std::string_view entity) {
    return fmt::format(forEach, "type"_a = type, "entity"_a = entity, "rows"_a = Repeat(n, "pool{0}[i]"),
                       "pools"_a = Repeat(n, "auto& pool{0} = *archetype.GetComponentPool<Component{0}>();", " "));
  };
  // The two `ForEach` texts go in as arguments, which fmt does not parse again, so their single
  // braces survive.
  return fmt::format(R"(template <{0}>
class Filter{1} : public FilterBase {{
 public:
  Filter{1}() {{ {2} }}
  template <ComponentType T> Filter{1}& Exclude() {{ query->ExcludeComp<T>(); return *this; }}
  template <TagType T> Filter{1}& Tag() {{ query->IncludeTag<T>(); return *this; }}
  template <TagType T> Filter{1}& ExcludeTag() {{ query->ExcludeTag<T>(); return *this; }}
  using IteratorFunc = std::function<void({3})>;
  using IteratorFuncWithEntity = std::function<void(Entity entity, {3})>;
{4}{5}}};
)",
                     Repeat(n, "ComponentType Component{0}"), n, Repeat(n, "query->IncludeComp<Component{0}>();", " "),
                     Repeat(n, "Component{0}& comp{0}"), forEachText("IteratorFunc", ""),
                     forEachText("IteratorFuncWithEntity", "archetype.entities[i], "));
}

// The generated function pairs each row of the first filter with each row of the second: 10 and 20
// rows make 200 calls. Without entities only the total count shapes the callback, so 2 and 3
// components use `Iterator5`; with them the place of the second entity depends on the split, hence
// `IteratorWithEntity2_3`.
std::string IterateText(int a, int b, bool withEntities) {
  return fmt::format(
      R"(template <{parameters}>
static void Iterate(const Filter<{first}>& filter1, const Filter<{second}>& filter2, const {type}<{first}, {second}>& iterator) {{
  filter1.Locked([&](FilterBase::Snapshot numberOfEntitiesBuffer1) {{
    filter2.Locked([&](FilterBase::Snapshot numberOfEntitiesBuffer2) {{
      for (std::size_t a1 = 0; a1 < numberOfEntitiesBuffer1.size(); ++a1) {{
        const Archetype& archetype1 = *filter1.query->archetypes[a1];
        for (int i0 = 0; i0 < numberOfEntitiesBuffer1[a1]; ++i0) {{
          for (std::size_t a2 = 0; a2 < numberOfEntitiesBuffer2.size(); ++a2) {{
            const Archetype& archetype2 = *filter2.query->archetypes[a2];
            for (int i1 = 0; i1 < numberOfEntitiesBuffer2[a2]; ++i1) iterator({entity0}{rows0}, {entity1}{rows1});
          }}
        }}
      }}
    }});
  }});
}}
)",
      "parameters"_a = Repeat(a, "class F1C{0}") + ", " + Repeat(b, "class F2C{0}"), "first"_a = Repeat(a, "F1C{0}"),
      "second"_a = Repeat(b, "F2C{0}"),
      "type"_a = withEntities ? fmt::format("IteratorWithEntity{}_{}", a, b) : fmt::format("Iterator{}", a + b),
      "entity0"_a = withEntities ? "archetype1.entities[i0], " : "",
      "entity1"_a = withEntities ? "archetype2.entities[i1], " : "",
      "rows0"_a = Repeat(a, "(*archetype1.GetComponentPool<F1C{0}>())[i0]"),
      "rows1"_a = Repeat(b, "(*archetype2.GetComponentPool<F2C{0}>())[i1]"));
}

/// For every two counts, the second running fastest.
template <class Text>
std::string ForEachPair(const Text& textOf) {
  std::string text;
  // With `nComponent` at 6 this makes 36 texts, from (1, 1) and (1, 2) to (6, 6).
  for (int a = 1; a <= nComponent; ++a) {
    for (int b = 1; b <= nComponent; ++b) text += textOf(a, b);
  }
  return text;
}

}  // namespace

void FilterCodeGeneration::GenerateFilterCode() {
  std::string text;
  for (int n = 1; n <= nComponent; ++n) text += FilterText(n);
  // The text is passed as an argument because its braces would be read as fields in a format
  // string.
  platform::Log::Info("{}", text);
}

void IteratorCodeGeneration::GenerateIteratorDelegates() {
  std::string text;
  // Two filters of 1 to 6 components each hand over 2 to 12 values together.
  for (int n = 2; n <= 2 * nComponent; ++n) {
    text += fmt::format("template <{}> using Iterator{} = std::function<void({})>;\n", Repeat(n, "class T{0}"), n,
                        Repeat(n, "T{0}& t{0}"));
  }
  text += ForEachPair([](int a, int b) {
    return fmt::format(
        "template <{}, {}> using IteratorWithEntity{}_{} = std::function<void(Entity entity0, {}, Entity entity1, "
        "{})>;\n",
        Repeat(a, "class T1{0}"), Repeat(b, "class T2{0}"), a, b, Repeat(a, "T1{0}& t1{0}"), Repeat(b, "T2{0}& t2{0}"));
  });
  platform::Log::Info("{}", text);
}

// Each pair gives a version without entities and one with them, 72 functions in all. They name the
// aliases that `GenerateIteratorDelegates` writes, so the two must keep the same naming.
void IteratorCodeGeneration::GenerateIteratorFunctions() {
  platform::Log::Info("{}",
                      ForEachPair([](int a, int b) { return IterateText(a, b, false) + IterateText(a, b, true); }));
}

}  // namespace Pelko::Ecs
