#pragma once

#include <string_view>

#include "platform/render/gl/program.h"

namespace platform::gl {

/// The switches of the pipeline. Every pass sets them all, so none depends on what ran before it.
struct Pass {
  void Begin() const;

  bool blend = false;  ///< With straight alpha.
  bool testDepth = false;
  bool writeDepth = false;
  bool cullBackFaces = false;
};

/// A fragment shader that is run over the whole viewport, across which its `in vec2 uv` goes from 0 to 1.
class Filter : public Program {
 public:
  explicit Filter(std::string_view fragmentSource);

  /// It must be in use.
  void Run();

 private:
  Handle noVertices{Kind::VertexArray};
};

}  // namespace platform::gl
