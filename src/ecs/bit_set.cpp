/*
 * Works out set relations word by word and uses them to decide whether an archetype fits a query.
 * Words past a set's size stay zero, since setting a bit there throws, so comparisons can run over
 * the whole array whatever the sizes. The factory sizes sets from the id counts, and `Iterate`
 * turns a set back into ids.
 */
#include "ecs/bit_set.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "ecs/type_ids.h"

namespace Pelko::Ecs {
namespace {

// Rounds up: 32 ids need 1 word, 33 need 2, and 0 need none.
int SetsFor(int bits) { return (bits + BitSet::SetBitLenght - 1) / BitSet::SetBitLenght; }

}  // namespace

BitSet::BitSet(int numberOfSets) : numberOfSets(static_cast<std::uint32_t>(numberOfSets)) {
  // A negative count has become a huge unsigned one by now, so it throws too.
  if (this->numberOfSets > mostSets) {
    throw std::length_error(fmt::format("a BitSet holds {} ids; raise mostSets", mostSets * SetBitLenght));
  }
}

bool BitSet::IsSubsetOf(const BitSet& other) const {
  return std::ranges::equal(sets, other.sets, [](std::uint32_t a, std::uint32_t b) { return (a & ~b) == 0; });
}

bool BitSet::AnyMatchingBits(const BitSet& other) const {
  // The comparison stops at the first word with a shared bit; an empty set matches nothing.
  return !std::ranges::equal(sets, other.sets, [](std::uint32_t a, std::uint32_t b) { return (a & b) == 0; });
}

std::vector<int> BitSet::Iterate() const {
  std::vector<int> bits;
  for (int bit = 0; bit < static_cast<int>(numberOfSets) * SetBitLenght; ++bit) {
    if (IsBitSet(bit)) bits.push_back(bit);
  }
  return bits;
}

int BitSet::NumberOfSetBits() const { return static_cast<int>(Iterate().size()); }

void BitSet::ThrowOutOfRange(int bit) { throw std::out_of_range(fmt::format("bit {} lies outside its set", bit)); }

int BitSetFactory::ComponentNumberOfSets() { return SetsFor(ComponentIdManager::NumberOfComponents()); }
int BitSetFactory::TagNumberOfSets() { return SetsFor(TagIdManager::NumberOfTags()); }

bool ComponentMask::IsCompatible(const BitSet& componentBitSet, const BitSet& tagBitSet) const {
  // A mask with four empty sets accepts every archetype.
  return includeComponentSet.IsSubsetOf(componentBitSet) && !excludeComponentSet.AnyMatchingBits(componentBitSet) &&
         includeTagSet.IsSubsetOf(tagBitSet) && !excludeTagSet.AnyMatchingBits(tagBitSet);
}

int ComponentMask::GetHashCode() const {
  std::uint32_t hash = 0;
  for (const BitSet& set : {includeComponentSet, excludeComponentSet, includeTagSet, excludeTagSet}) {
    hash = CombineHashes(hash, BitSet::Hash(set));
  }
  return static_cast<int>(hash);
}

}  // namespace Pelko::Ecs
