#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "pelkolib/save/serialized_containers.h"

// The stored form of the containers: a list is {"values":[...]}, a dictionary {"keys":[...],"values":[...]}.
// Not for the layers above, which must not see the JSON library.
namespace Pelko::PelkoLib::DataStructures {

using WrittenJson = nlohmann::ordered_json;
/// The ordered kind copies recursively as it grows, so a deeply nested file could overflow the stack.
using ReadJson = nlohmann::json;

/// `Read` takes only the JSON type that `Write` gives, within the range of `T`, and throws for anything else.
template <class T>
struct StoredForm {
  static WrittenJson Write(const T& value) { return value; }

  static T Read(const ReadJson& json) {
    if (!Fits(json))
      throw std::invalid_argument(std::string("a stored ") + json.type_name() + " does not fit its place");
    return json.get<T>();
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

inline const ReadJson::array_t& ArrayIn(const ReadJson& json, const char* member) {
  return json.at(member).get_ref<const ReadJson::array_t&>();
}

template <class T>
struct StoredForm<SerializedList<T>> {
  static WrittenJson Write(const SerializedList<T>& list) {
    WrittenJson::array_t values;
    for (const auto& item : list) values.push_back(StoredForm<T>::Write(item));
    return WrittenJson::object_t{{"values", std::move(values)}};
  }

  static SerializedList<T> Read(const ReadJson& json) {
    SerializedList<T> list;
    for (const ReadJson& item : ArrayIn(json, "values")) list.push_back(StoredForm<T>::Read(item));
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

  /// A repeated key, or one without a value, throws. Values without a key are ignored.
  static SerializedDictionary<K, V> Read(const ReadJson& json) {
    const ReadJson::array_t& keys = ArrayIn(json, "keys");
    const ReadJson::array_t& values = ArrayIn(json, "values");
    if (values.size() < keys.size()) throw std::invalid_argument("a stored dictionary has more keys than values");
    SerializedDictionary<K, V> dictionary;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      dictionary.Add(StoredForm<K>::Read(keys[i]), StoredForm<V>::Read(values[i]));
    }
    return dictionary;
  }
};

}  // namespace Pelko::PelkoLib::DataStructures
