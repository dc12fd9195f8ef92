/*
 * Lets a material's fields be reached by property id as well as directly. Two tables, one for
 * floats and one for colours, join each property name to a field name and a member pointer.
 * Describe registers the fields from them, and the getters and setters search them through
 * MemberOf, so a new row serves both.
 */
#include "platform/render/material.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/types/type_builder.h"

namespace platform {
namespace {

template <class T>
struct Property {
  std::string_view name;
  std::string_view field;
  T Material::*member;
};

constexpr auto floats = std::to_array<Property<float>>({
    {"_Gloss", "gloss", &Material::gloss},
    {"_Fullness", "fullness", &Material::fullness},
    {"_DotSpacing", "dotSpacing", &Material::dotSpacing},
    {"_DotRadius", "dotRadius", &Material::dotRadius},
});

constexpr auto colors = std::to_array<Property<Color>>({
    {"_Color", "color", &Material::color},
    {"_TrackColor", "trackColor", &Material::trackColor},
    {"_BottomColor", "bottomColor", &Material::bottomColor},
    {"_DotColor", "dotColor", &Material::dotColor},
    {"_ShadowColor", "shadowColor", &Material::shadowColor},
});

/// By id.
std::vector<std::string>& PropertyNames() {
  // Made on first call, so PropertyId also works while other static objects are being initialised.
  static std::vector<std::string> names;
  return names;
}

auto MemberOf(const auto& properties, int id) {
  // Throws out_of_range for an id that PropertyId never gave out. A known name of the other kind,
  // such as the id of _Color given to GetFloat, ends in the invalid_argument below.
  const std::string& name = PropertyNames().at(id);
  for (const auto& property : properties) {
    if (property.name == name) return property.member;
  }
  throw std::invalid_argument(fmt::format("materials have no property \"{}\" of that kind", name));
}

}  // namespace

// An id is the name's place in the list: the first name gets 0, the next new one 1, and the first
// again 0. Names are not removed, so ids stay good. An unknown name gets an id too, and fails only
// when a material is asked for it.
int PropertyId(std::string_view name) {
  std::vector<std::string>& names = PropertyNames();
  const auto id = std::find(names.begin(), names.end(), name) - names.begin();
  if (id == std::ssize(names)) names.emplace_back(name);
  return static_cast<int>(id);
}

void Material::Describe(TypeBuilder<Material>& type) {
  type.Field("shader", &Material::shader);
  for (const auto& property : floats) type.Field(property.field, property.member);
  for (const auto& property : colors) type.Field(property.field, property.member);
}

float Material::GetFloat(int property) const { return this->*MemberOf(floats, property); }
void Material::SetFloat(int property, float value) { this->*MemberOf(floats, property) = value; }
Color Material::GetColor(int property) const { return this->*MemberOf(colors, property); }
void Material::SetColor(int property, const Color& value) { this->*MemberOf(colors, property) = value; }

void Material::OnValidate() {
  // Written this way round so that NaN is refused along with zero and negative values.
  if (!(dotSpacing > 0)) throw std::invalid_argument("dotSpacing must be positive");
}

}  // namespace platform
