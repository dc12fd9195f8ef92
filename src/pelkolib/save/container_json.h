#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "pelkolib/save/serialized_containers.h"

// The stored form of the containers: a list is {"values":[...]}, a dictionary {"keys":[...],"values":[...]}.
// Not for the layers above, which must not see the JSON library.
namespace Pelko::PelkoLib::DataStructures {

using WrittenJson = nlohmann::ordered_json;
/// The ordered kind copies recursively as it grows, so a deeply nested file could overflow the stack.
using ReadJson = nlohmann::json;

/// Names the place of a value when something there does not fit; only called for what is kept in words.
template <class F>
concept Place = std::invocable<const F&> && std::same_as<std::invoke_result_t<const F&>, std::string>;

/// What a read passed over, each thing named by its place, as in "stringIntSerializedDic['level']: no value is stored
/// for it". Only the first few are kept in words, and each place is built only then, so that no file can fill the
/// memory or the log with them, nor cost more than its size to read.
class Misfits {
 public:
  void Add(const Place auto& place, std::string_view fault) {
    if (count++ < kept) words.push_back(place().append(": ").append(fault));
  }
  void Add(std::string_view place, std::string_view fault) {
    Add([&] { return std::string(place); }, fault);
  }

  bool None() const { return count == 0; }

  /// All of them, in one line.
  std::string Describe() const {
    std::string line;
    for (const std::string& misfit : words) line.append(line.empty() ? "" : "; ").append(misfit);
    if (count > words.size()) line += "; and " + std::to_string(count - words.size()) + " more";
    return line;
  }

 private:
  static constexpr std::size_t kept = 20;

  std::vector<std::string> words;
  std::size_t count = 0;
};

/// A name from a file, as a place quotes it: cut, so that a place costs the same however long the name.
inline std::string CutName(std::string_view name) {
  constexpr std::size_t longest = 60;
  if (name.size() <= longest) return std::string(name);
  return std::string(name.substr(0, longest)) + "... (" + std::to_string(name.size()) + " bytes)";
}

/// Parses a stored document's text, keeping to what the document's form allows. Unlike a plain parse it reads no
/// further than a NUL byte, keeps the first of a member given twice in one object, and reads nothing nested deeper
/// than any document nests (a null stands there), noting each of these in `misfits`; so that a file reads whole only
/// when every byte of it was read once, at a cost linear in its size. Throws for text that is no JSON.
ReadJson ParseStored(std::string_view text, Misfits& misfits);

/// `Read` takes only the JSON type that `Write` gives, within the range of `T`. Of a container it keeps whatever fits
/// and passes over the rest, noting each thing passed over in `misfits`; a value with nothing to keep gives none.
template <class T>
struct StoredForm {
  static WrittenJson Write(const T& value) { return value; }

  static std::optional<T> Read(const ReadJson& json, const Place auto& place, Misfits& misfits) {
    if (Fits(json)) return json.get<T>();
    misfits.Add(place(), std::string("a stored ") + json.type_name() + " does not fit its place");
    return std::nullopt;
  }

  static std::string Quoted(const T& key) {
    if constexpr (std::same_as<T, std::string>) {
      return "'" + CutName(key) + "'";
    } else {
      return std::to_string(key);
    }
  }

 private:
  static bool Fits(const ReadJson& json) {
    if constexpr (std::same_as<T, std::string>) {
      return json.is_string();
    } else if constexpr (std::same_as<T, bool>) {
      return json.is_boolean();
    } else if constexpr (std::same_as<T, float>) {
      return json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max();
    } else if (json.is_number_unsigned()) {
      return std::in_range<T>(json.get<std::uint64_t>());
    } else {
      return json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
    }
  }
};

/// None unless `json` is an object with that member, an array.
inline const ReadJson::array_t* ArrayIn(const ReadJson& json, const char* member) {
  if (!json.is_object()) return nullptr;
  const auto found = json.find(member);
  return found != json.end() && found->is_array() ? &found->get_ref<const ReadJson::array_t&>() : nullptr;
}

template <class T>
struct StoredForm<SerializedList<T>> {
  static WrittenJson Write(const SerializedList<T>& list) {
    WrittenJson::array_t values;
    for (const auto& item : list) values.push_back(StoredForm<T>::Write(item));
    return WrittenJson::object_t{{"values", std::move(values)}};
  }

  /// An item that does not fit is left out.
  static std::optional<SerializedList<T>> Read(const ReadJson& json, const Place auto& place, Misfits& misfits) {
    const ReadJson::array_t* values = ArrayIn(json, "values");
    if (!values) {
      misfits.Add(place(), "a stored list needs a \"values\" array");
      return std::nullopt;
    }
    SerializedList<T> list;
    for (std::size_t i = 0; i < values->size(); ++i) {
      const auto item = [&] { return place() + "[" + std::to_string(i) + "]"; };
      if (auto value = StoredForm<T>::Read((*values)[i], item, misfits)) list.push_back(std::move(*value));
    }
    return list;
  }
};

template <class K, class V>
struct StoredForm<SerializedDictionary<K, V>> {
  static WrittenJson Write(const SerializedDictionary<K, V>& dictionary) {
    WrittenJson::array_t keys, values;
    for (const auto& [key, value] : dictionary) {
      keys.push_back(StoredForm<K>::Write(key));
      values.push_back(StoredForm<V>::Write(value));
    }
    return WrittenJson::object_t{{"keys", std::move(keys)}, {"values", std::move(values)}};
  }

  /// A pair whose key or value does not fit is left out, and so are a repeated key and a key without a value. Values
  /// without a key are ignored.
  static std::optional<SerializedDictionary<K, V>> Read(const ReadJson& json, const Place auto& place,
                                                        Misfits& misfits) {
    const ReadJson::array_t* keys = ArrayIn(json, "keys");
    const ReadJson::array_t* values = ArrayIn(json, "values");
    if (!keys || !values) {
      misfits.Add(place(), "a stored dictionary needs a \"keys\" and a \"values\" array");
      return std::nullopt;
    }
    SerializedDictionary<K, V> dictionary;
    for (std::size_t i = 0; i < keys->size(); ++i) {
      const auto keyPlace = [&] { return place() + " key #" + std::to_string(i); };
      const std::optional<K> key = StoredForm<K>::Read((*keys)[i], keyPlace, misfits);
      if (!key) continue;
      const auto entry = [&] { return place() + "[" + StoredForm<K>::Quoted(*key) + "]"; };
      if (i >= values->size()) {
        misfits.Add(entry(), "no value is stored for it");
      } else if (dictionary.ContainsKey(*key)) {
        misfits.Add(entry(), "the key is stored more than once");
      } else if (auto value = StoredForm<V>::Read((*values)[i], entry, misfits)) {
        dictionary.Add(*key, std::move(*value));
      }
    }
    return dictionary;
  }
};

}  // namespace Pelko::PelkoLib::DataStructures
