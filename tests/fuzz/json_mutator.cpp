// Almost every change of bytes ends at the JSON parser. Most mutations of an input that parses therefore change one of
// its values instead, or add a field that the input leaves at its default.

#include <algorithm>
#include <cstdint>
#include <random>

#include <nlohmann/json.hpp>

#include "platform/types/type_info.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Json = nlohmann::ordered_json;

constexpr int deepestNesting = 20;

struct Place {
  Json* value;
  const platform::TypeInfo* type;  // Of a behaviour's or an asset's fields.
};

/// False when it nests too deeply to be copied.
bool Collect(Json& value, std::string name, int depth, std::vector<Place>& places) {
  if (depth > deepestNesting) return false;
  if (value.is_object() && value.contains("type") && value["type"].is_string()) name = value["type"];
  places.push_back({&value, value.is_object() ? platform::Types::Find(name) : nullptr});
  if (!value.is_structured()) return true;
  for (const auto& item : value.items()) {
    if (!Collect(item.value(), item.key(), depth + 1, places)) return false;
  }
  return true;
}

void Mutate(const std::vector<Place>& places, std::minstd_rand& random) {
  static const Json numbers =
      Json::parse("[0, -1, 1, 2, 3, 0.5, 33, 1e-40, 1e19, 3e38, -3e38, 2147483647, -2147483648]");
  static const Json others = Json::parse(R"([null, true, false, "", ".", "..", "/", "@Input", "Input", [], {}, [null],
                                             [{}], [0, 0], [0, 0, 0], [3e38, 3e38], [3e38, -3e38, 3e38]])");
  const auto any = [&](const auto& list) { return list[random() % list.size()]; };

  const Place place = any(places);
  if (place.type && !place.type->Fields().empty()) {
    (*place.value)[any(place.type->Fields())->name] = any(random() % 2 ? numbers : others);
  } else if (place.value->is_number()) {
    *place.value = any(numbers);
  } else if (place.value->is_object() && random() % 2) {
    if (!place.value->empty()) place.value->erase(std::next(place.value->begin(), random() % place.value->size()));
  } else {
    *place.value = random() % 2 ? any(others) : Json(*any(places).value);
  }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  std::minstd_rand random(seed);
  if (random() % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);

  Json json = Json::parse(data, data + size, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  std::vector<Place> places;
  if (json.is_discarded() || !Collect(json, "", 0, places)) return LLVMFuzzerMutate(data, size, maxSize);

  Mutate(places, random);
  std::string text = json.dump();
  // Byte changes hardly ever keep the text JSON, and the library's own form can hold neither of these.
  if (random() % 8 == 0 && json.is_object() && !json.empty()) {
    const auto member = std::next(json.begin(), random() % json.size());
    const auto value = std::next(json.begin(), random() % json.size());
    text.insert(text.size() - 1, "," + Json(member.key()).dump() + ":" + value->dump());
  }
  if (random() % 8 == 0) {
    text.insert(random() % 2 ? text.size() : random() % (text.size() + 1), 1, '\0');
    if (text.back() == '\0') text += json.dump();
  }
  if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::ranges::copy(text, data);
  return text.size();
}
