#pragma once

#include <cstdint>
#include <list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "pelkolib/namespaces.h"

// Containers that a save file can hold; container_json.h gives their stored form.
namespace Pelko::PelkoLib::DataStructures {

template <class T>
using SerializedList = std::vector<T>;

/// A hash dictionary that enumerates its pairs in the order in which the keys were added. A reference to a value is
/// good until its key is removed.
template <class K, class V>
class SerializedDictionary {
 public:
  SerializedDictionary() = default;
  SerializedDictionary(const SerializedDictionary& other) {
    for (const auto& [key, value] : other) Add(key, value);
  }
  SerializedDictionary(SerializedDictionary&&) noexcept = default;
  SerializedDictionary& operator=(SerializedDictionary other) noexcept {
    pairs.swap(other.pairs);
    index.swap(other.index);
    return *this;
  }

  /// Throws for a key that is present.
  V& Add(const K& key, V value) {
    if (ContainsKey(key)) throw std::invalid_argument("the dictionary already has that key");
    return index.emplace(key, pairs.emplace(pairs.end(), key, std::move(value))).first->second->second;
  }

  /// Adds the key if it is missing.
  void Set(const K& key, V value) { GetOrAdd(key) = std::move(value); }
  V& GetOrAdd(const K& key, V initial = {}) { return ContainsKey(key) ? Get(key) : Add(key, std::move(initial)); }

  // These two throw for a missing key.
  V& Get(const K& key) { return index.at(key)->second; }
  const V& Get(const K& key) const { return index.at(key)->second; }

  bool ContainsKey(const K& key) const { return index.contains(key); }
  int Count() const { return static_cast<int>(pairs.size()); }

  bool Remove(const K& key) {
    const auto entry = index.extract(key);
    if (entry) pairs.erase(entry.mapped());
    return !entry.empty();
  }
  void Clear() { *this = {}; }

  auto begin() const { return pairs.begin(); }
  auto end() const { return pairs.end(); }

 private:
  using Pairs = std::list<std::pair<const K, V>>;

  Pairs pairs;
  std::unordered_map<K, typename Pairs::iterator> index;
};

template <class V>
using StringKeyed = SerializedDictionary<std::string, V>;

using StringStringSerializedDic = StringKeyed<std::string>;
using StringIntSerializedDic = StringKeyed<int>;
using StringFloatSerializedDic = StringKeyed<float>;
using StringLongSerializedDic = StringKeyed<std::int64_t>;
using IntFloatSerializedDic = SerializedDictionary<int, float>;
using StringBoolSerializedDic = StringKeyed<bool>;
using IntBoolSerializedDic = SerializedDictionary<int, bool>;
using StringStringListSerializedDic = StringKeyed<SerializedList<std::string>>;
using StringIntListSerializedDic = StringKeyed<SerializedList<int>>;
using StringFloatListSerializedDic = StringKeyed<SerializedList<float>>;
using StringLongListSerializedDic = StringKeyed<SerializedList<std::int64_t>>;
using StringBoolListSerializedDic = StringKeyed<SerializedList<bool>>;
using StringToStringStringSerializedDic = StringKeyed<StringStringSerializedDic>;
using StringToStringIntSerializedDic = StringKeyed<StringIntSerializedDic>;
using StringToStringFloatSerializedDic = StringKeyed<StringFloatSerializedDic>;
using StringToIntFloatSerializedDic = StringKeyed<IntFloatSerializedDic>;
using StringToStringBoolSerializedDic = StringKeyed<StringBoolSerializedDic>;
using StringToIntBoolSerializedDic = StringKeyed<IntBoolSerializedDic>;

}  // namespace Pelko::PelkoLib::DataStructures
