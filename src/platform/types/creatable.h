#pragma once

#include <string>

namespace platform {

/// The root of everything that a file can name by its type.
class Creatable {
 public:
  virtual ~Creatable() = default;
};

/// Data that belongs to no scene object: a material, a mesh, a level list, a tween step. It is shared through
/// std::shared_ptr, so a clone uses the same asset as its template.
class Asset : public Creatable {
 public:
  /// Runs once a file's fields are applied. Throw to reject them.
  virtual void OnValidate() {}

  /// The resource path, for an asset that was loaded by one.
  std::string name;
};

}  // namespace platform
