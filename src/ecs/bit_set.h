/*
 * Holds ids as bits in a fixed array, so sets are copied, compared and hashed without an
 * allocation, and combines four such sets into the mask that selects archetypes. Reading or
 * changing a single bit goes through `Word`, which checks the range, and `Bit`, which picks the
 * position. The factory sizes a set by the id count at the moment of the call. Hashes only narrow
 * a search, as different sets may share one.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Pelko::Ecs {

/// A set of component ids or of tag ids, held in place. A bit beyond its words throws.
class BitSet {
 public:
  static constexpr int SetBitLenght = 32;
  // `IsSame` and `Hash` name three words one by one, so they must change along with this number.
  static constexpr int mostSets = 3;

  // Has no words, so even reading a bit throws until a sized set is assigned.
  BitSet() = default;
  explicit BitSet(int numberOfSets);

  bool IsBitSet(int componentPoolIdx) const { return (sets[Word(componentPoolIdx)] & Bit(componentPoolIdx)) != 0; }
  void SetBit(int componentPoolIdx) { sets[Word(componentPoolIdx)] |= Bit(componentPoolIdx); }
  void ClearBit(int componentPoolIdx) { sets[Word(componentPoolIdx)] &= ~Bit(componentPoolIdx); }
  void ClearAll() { sets = {}; }

  bool operator==(const BitSet&) const = default;
  // Unlike `==`, this ignores the number of words in use: an empty set of 1 word is the same as an
  // empty one of 3.
  bool IsSame(const BitSet& other) const {
    return ((sets[0] ^ other.sets[0]) | (sets[1] ^ other.sets[1]) | (sets[2] ^ other.sets[2])) == 0;
  }
  bool IsSubsetOf(const BitSet& other) const;
  bool AnyMatchingBits(const BitSet& other) const;

  BitSet Clone() const { return *this; }

  /// The set bits, in ascending order.
  std::vector<int> Iterate() const;
  int NumberOfSetBits() const;

  /// All words folded into one.
  static int Hash(const BitSet& bitSet) { return static_cast<int>(bitSet.sets[0] | bitSet.sets[1] | bitSet.sets[2]); }

  static void GetIdx(int componentPoolIdx, int& intIdx, int& bitIdx) {
    intIdx = componentPoolIdx / SetBitLenght;
    bitIdx = componentPoolIdx % SetBitLenght;
  }

 private:
  [[noreturn]] static void ThrowOutOfRange(int bit);

  std::size_t Word(int bit) const {
    // The cast turns -1 into a huge number, so one comparison rejects negative bits too. Bit 70
    // lies in word 2, at position 6.
    const std::uint32_t word = static_cast<std::uint32_t>(bit) / SetBitLenght;
    if (word >= numberOfSets) ThrowOutOfRange(bit);
    return word;
  }
  static std::uint32_t Bit(int bit) { return 1u << (static_cast<std::uint32_t>(bit) % SetBitLenght); }

  std::array<std::uint32_t, mostSets> sets{};
  std::uint32_t numberOfSets = 0;
};

/// Sets with room for every registered type of their kind.
namespace BitSetFactory {

int ComponentNumberOfSets();
int TagNumberOfSets();
inline BitSet CreateComponentBitSet() { return BitSet(ComponentNumberOfSets()); }
inline BitSet CreateTagBitSet() { return BitSet(TagNumberOfSets()); }

inline int Hash(const BitSet& bitSet) { return BitSet::Hash(bitSet); }
inline int Hash(const BitSet& componentBitSet, const BitSet& tagBitSet) {
  return Hash(componentBitSet) | Hash(tagBitSet);
}

}  // namespace BitSetFactory

/// Mixes `value` into `seed`.
constexpr std::uint32_t CombineHashes(std::uint32_t seed, int value) {
  const std::uint32_t mixed = (seed ^ static_cast<std::uint32_t>(value)) * 0x9E3779B1u;
  // The low bits of a product depend only on the low bits of its factors, so the high half is
  // brought down for a bucket index taken by remainder.
  return mixed ^ (mixed >> 16);
}

/// What an archetype must have and lack to belong to a query.
struct ComponentMask {
  void IncludeComponent(int componentPoolIdx) { includeComponentSet.SetBit(componentPoolIdx); }
  void ExcludeComponent(int componentPoolIdx) { excludeComponentSet.SetBit(componentPoolIdx); }
  void IncludeTag(int tagIdx) { includeTagSet.SetBit(tagIdx); }
  void ExcludeTag(int tagIdx) { excludeTagSet.SetBit(tagIdx); }

  bool IsCompatible(const BitSet& componentBitSet, const BitSet& tagBitSet) const;

  bool operator==(const ComponentMask&) const = default;
  bool Equals(const ComponentMask& other) const { return *this == other; }
  int GetHashCode() const;

  BitSet includeComponentSet = BitSetFactory::CreateComponentBitSet();
  // Copied while the include set is still empty, just for its size, so it must be declared after
  // it.
  BitSet excludeComponentSet = includeComponentSet;
  BitSet includeTagSet = BitSetFactory::CreateTagBitSet();
  BitSet excludeTagSet = includeTagSet;
};

}  // namespace Pelko::Ecs

template <>
struct std::hash<Pelko::Ecs::ComponentMask> {
  std::size_t operator()(const Pelko::Ecs::ComponentMask& mask) const {
    // The cast to `unsigned` keeps a negative hash code from being widened with its sign.
    return static_cast<unsigned>(mask.GetHashCode());
  }
};
