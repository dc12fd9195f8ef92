/*
 * Backs a texture with a GL surface that can be drawn into, and keeps the engine's pool of spare
 * targets along with the active one. A temporary target leaves the pool while it is in use and
 * returns on release; the end of each frame ages the spares and drops those left idle too long.
 */
#include "platform/render/render_target.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/render/gl/context.h"
#include "platform/render/gl/pass.h"
#include "platform/render/gl/surface.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

struct Targets final : Service {
  // A spare survives eight ends of frame in the pool and is dropped at the ninth.
  static constexpr int framesKept = 8;

  struct Spare {
    std::shared_ptr<RenderTarget> target;
    int idleFrames = 0;
  };

  void EndFrame() override {
    for (Spare& spare : pool) ++spare.idleFrames;
    std::erase_if(pool, [](const Spare& spare) { return spare.idleFrames > framesKept; });
  }

  std::vector<Spare> pool;
  // Shares ownership, so a target lives at least as long as it is active.
  std::shared_ptr<RenderTarget> active;
};

struct Copy final : gl::Filter {
  Copy()
      : Filter(R"(
uniform sampler2D source;
in vec2 uv;
out vec4 result;
void main() { result = texture(source, uv); })") {}
};

}  // namespace

RenderTarget::RenderTarget(int width, int height)
    : Texture(width, height), surface(std::make_unique<gl::Surface>(gl::Surface::Format{})) {
  surface->Resize({width, height});
  // Keeps filtering at an edge from mixing in pixels of the opposite edge.
  wrap = WrapMode::Clamp;
}

// Defined here because destroying the unique_ptr needs the complete gl::Surface, which the header
// only declares.
RenderTarget::~RenderTarget() = default;

std::shared_ptr<RenderTarget> RenderTarget::GetTemporary(int width, int height) {
  std::vector<Targets::Spare>& pool = Engine::Get<Targets>().pool;
  const auto spare = std::find_if(pool.begin(), pool.end(), [&](const Targets::Spare& candidate) {
    // Only an exact match in size will do; a larger spare is not used.
    return candidate.target->Width() == width && candidate.target->Height() == height;
  });
  if (spare == pool.end()) return std::make_shared<RenderTarget>(width, height);
  // Taken out of the pool altogether, so that no second caller can get it while it is in use.
  std::shared_ptr<RenderTarget> target = std::move(spare->target);
  pool.erase(spare);
  return target;
}

// A target listed twice would be handed to two users at once, so an earlier entry gives way to a
// new one, whose idle count starts at zero. An empty pointer is ignored.
void RenderTarget::ReleaseTemporary(std::shared_ptr<RenderTarget> target) {
  std::vector<Targets::Spare>& pool = Engine::Get<Targets>().pool;
  std::erase_if(pool, [&](const Targets::Spare& spare) { return spare.target == target; });  // Released twice.
  if (target) pool.push_back({std::move(target)});
}

const std::shared_ptr<RenderTarget>& RenderTarget::Active() { return Engine::Get<Targets>().active; }

void RenderTarget::SetActive(std::shared_ptr<RenderTarget> target) {
  Engine::Get<Targets>().active = std::move(target);
}

gl::Surface& RenderTarget::ActiveSurface() { return Active() ? *Active()->surface : gl::Context::Get<gl::Picture>(); }

void RenderTarget::Blit(const Texture& source) {
  // GL leaves the result undefined when a texture is read while it is being drawn into.
  if (&source == this) throw std::invalid_argument("a render target cannot be drawn into itself");
  Copy& copy = gl::Context::Get<Copy>();
  surface->BindForDrawing();
  gl::Pass{}.Begin();
  source.Bind();
  copy.Use();
  copy.Run();
}

// Lets the surface's pixels be bound like those of any other texture, as Blit does with its
// source.
unsigned RenderTarget::GlName() const { return surface->TextureName(); }

}  // namespace platform
