/*
 * Reads basic values, vectors, colours and enumerators from data nodes, and reports a wrong shape
 * through `node.Fail`. `Codec` picks these overloads by the type of the field. The vector readers
 * share `ReadVector`, which reads each component with the overload for its own type.
 */
#include "platform/types/codec.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace platform {
namespace {

template <glm::length_t N>
Vector<N> ReadVector(const DataNode& node) {
  if (node.Size() != N) node.Fail(fmt::format("expected {} numbers", N));
  Vector<N> vector;
  for (glm::length_t i = 0; i < N; ++i) ReadValue(vector[i], *node.At(i));
  return vector;
}

Vector4 ReadHexColor(const DataNode& node) {
  // A colour without alpha becomes opaque: "#FF8000" is read as FF8000FF, which gives 1, 0.502, 0,
  // 1.
  const std::string digits = node.String() + (node.String().size() == 7 ? "FF" : "");
  const char* end = digits.data() + digits.size();
  std::uint32_t rgba = 0;
  // `from_chars` stops at the first character that is no hex digit, so only a stop at the very end
  // will do.
  if (digits.size() != 9 || digits[0] != '#' || std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end) {
    node.Fail(R"(expected "#RRGGBB" or "#RRGGBBAA")");
  }
  return Vector4(rgba >> 24, rgba >> 16 & 255, rgba >> 8 & 255, rgba & 255) / 255.0f;
}

}  // namespace

void ReadValue(bool& value, const DataNode& node) { value = node.Bool(); }

void ReadValue(float& value, const DataNode& node) {
  // Checked before the cast, which is undefined for a double beyond the range of float.
  if (std::abs(node.Number()) > std::numeric_limits<float>::max()) node.Fail("the number is too large");
  value = static_cast<float>(node.Number());
}

void ReadValue(std::string& value, const DataNode& node) { value = node.String(); }
void ReadValue(Vector2& value, const DataNode& node) { value = ReadVector<2>(node); }
void ReadValue(Vector3& value, const DataNode& node) { value = ReadVector<3>(node); }
void ReadValue(Vector4& value, const DataNode& node) { value = ReadVector<4>(node); }

void ReadValue(Quaternion& value, const DataNode& node) {
  if (node.Size() == 4) {
    const Vector4 parts = ReadVector<4>(node);
    // The file has w last, but the constructor takes it first.
    value = Quaternion(parts.w, parts.x, parts.y, parts.z);
  } else {
    value = Euler(ReadVector<3>(node));
  }
}

void ReadValue(Color& value, const DataNode& node) {
  const Vector4 parts = node.IsString() ? ReadHexColor(node) : ReadVector<4>(node);
  value = {parts.x, parts.y, parts.z, parts.w};
}

int ReadEnumerator(std::span<const std::string_view> names, const DataNode& node) {
  const auto count = std::ssize(names);
  const auto value = node.IsString() ? std::ranges::find(names, node.String()) - names.begin()
                                     : node.Integer(0, std::numeric_limits<int>::max());
  // An unknown name gives `count` and fails like a number that is too large. An empty name marks a
  // value without an enumerator.
  if (value < count && !names[value].empty()) return static_cast<int>(value);

  std::string choices;
  for (const std::string_view name : names) {
    if (!name.empty()) choices += fmt::format("{}{}", choices.empty() ? "" : ", ", name);
  }
  node.Fail("expected one of " + choices);
}

}  // namespace platform
