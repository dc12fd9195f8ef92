/*
 * Keeps the process-wide list of layer names, where a name's position is its layer number, and
 * turns names into numbers and bit masks.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/types/data_node.h"

namespace platform {
namespace {

std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default"};
  return names;
}

}  // namespace

void LayerMask::ReadFrom(const DataNode& node) {
  bits = 0;
  // Layer 0 sets bit value 1 and layer 3 sets 8. Read reports an unknown name through the node,
  // whereas Mask skips it.
  for (std::size_t i = 0; i < node.Size(); ++i) bits |= 1u << Layers::Read(*node.At(i));
}

void Layers::Define(std::initializer_list<std::string_view> names) {
  if (names.size() > 32) throw std::length_error("there are only 32 layers");
  // Replaces the whole list, "Default" included.
  Names() = std::vector<std::string>(names.begin(), names.end());
}

int Layers::Index(std::string_view name) {
  // If a name occurs twice, the first position wins.
  const auto found = std::ranges::find(Names(), name);
  return found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

std::string_view Layers::Name(int layer) {
  return layer >= 0 && layer < std::ssize(Names()) ? std::string_view(Names()[layer]) : std::string_view();
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) {
    if (const int layer = Index(name); layer >= 0) mask.bits |= 1u << layer;
  }
  return mask;
}

int Layers::Read(const DataNode& node) {
  const int layer = Index(node.String());
  if (layer < 0) node.Fail("there is no layer \"" + node.String() + '"');
  return layer;
}

}  // namespace platform
