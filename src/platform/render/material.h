#pragma once

#include <memory>
#include <string_view>

#include "platform/fwd.h"
#include "platform/math/color.h"
#include "platform/types/creatable.h"

namespace platform {

class Texture;

/// The same number for the same name, throughout the process. It needs no engine.
int PropertyId(std::string_view name);

enum class Shader {
  Lit,    ///< Soft light from the camera's upper left; a face that looks at the camera shows exactly `color`.
  Unlit,  ///< `color` times the vertex colours.
  Bar,    ///< A pill as large as the mesh in x and y, which fills with `color` along +x.
  Board,  ///< The backdrop, in its object's xy plane: a gradient down the screen, a grid of dots, and the shadows.
};

/// How a surface looks. To copy one, copy it.
class Material final : public Asset {
 public:
  static void Describe(TypeBuilder<Material>& type);

  // A field's property is named like it: "_Fullness" for `fullness`. These throw for any other id.
  float GetFloat(int property) const;
  void SetFloat(int property, float value);
  Color GetColor(int property) const;
  void SetColor(int property, const Color& value);

  bool IsTransparent() const { return shader == Shader::Bar || color.a < 1; }

  void OnValidate() override;

  Shader shader = Shader::Lit;
  Color color = Colors::white;           ///< Of a board, at the top of the screen.
  std::shared_ptr<Texture> mainTexture;  ///< Lit and Unlit multiply their colour by it.

  // Lit
  float gloss = 0.4f;  ///< How near to white the highlight comes, from 0 to 1.

  // Bar
  float fullness = 0;
  Color trackColor{0.17f, 0.19f, 0.31f, 0.22f};

  // Board. The alphas of the dots and the shadows are their strengths; lengths are in world units.
  Color bottomColor = Colors::white;
  Color dotColor{0.35f, 0.47f, 0.72f, 0.2f};
  Color shadowColor{0.2f, 0.27f, 0.5f, 0.28f};
  float dotSpacing = 0.6f;
  float dotRadius = 0.04f;
};

}  // namespace platform
