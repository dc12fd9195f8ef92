#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace platform {

/// Flat specks that fly out from the object's origin in its xy plane, move with it, and shrink away. Each system draws
/// on random numbers of its own, so effects never change the course of a game.
class ParticleSystem final : public Renderer {
 public:
  enum class Shape { Disc, Star };

  struct Particle {
    Vector2 position;
    Vector2 velocity;
    Color color;
    float size = 0;
    float age = 0;
    float lifetime = 0;
  };

  static void Describe(TypeBuilder<ParticleSystem>& type);

  ParticleSystem() : Renderer(Shader::Unlit) {}

  /// At once, whether or not it is `emitting`; no more than fit under `maxParticles`.
  void Emit(int count);

  std::span<const Particle> Particles() const { return particles; }

  Geometry GetGeometry(const View& view) override;
  void OnValidate() override;

  bool emitting = true;  ///< Switches `rate` and `burst`.
  float rate = 0;        ///< Particles a second.
  int burst = 0;         ///< Emitted whenever it is enabled; disabling it removes all particles.
  int maxParticles = 256;

  Shape shape = Shape::Disc;
  Color startColor = Colors::white;
  float lifetime = 0.5f;
  float speed = 3;
  float size = 0.2f;
  float variation = 0.5f;  ///< The share by which a particle's lifetime, speed and size may each fall short.
  float drag = 3;          ///< Per second.
  Vector2 gravity;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  float NextRandom();

  std::vector<Particle> particles;
  float owed = 0;
  float heading = 0;
  std::uint32_t randomState = 1;
  Mesh specks;
};

}  // namespace platform
