/*
 * Moves short-lived specks on the CPU and rebuilds them all as one mesh whenever the geometry is
 * asked for. Each late frame moves and ages the particles, removes the spent ones, and only then
 * emits new ones, which therefore find the room just freed. Positions are relative to the object,
 * whose transform is applied when drawing. Emit is the one place that adds particles, so it alone
 * enforces `maxParticles`.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/render/mesh_builder.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/types/type_builder.h"

namespace platform {
namespace {

/// Turning by it between particles spreads any number of them evenly, where chance would leave clumps and gaps.
constexpr float goldenAngle = 2.39996323f;

// A disc has 13 vertices, so the limit comes to 130,000 vertices for one system.
constexpr int highestMaxParticles = 10'000;

// A fan of triangles round a centre vertex. The radius falls slowly at first: halfway through its
// life a speck still has 3/4 of its size, and it reaches zero just as it expires.
void AddSpeck(MeshBuilder& builder, const ParticleSystem::Particle& particle, ParticleSystem::Shape shape) {
  const bool star = shape == ParticleSystem::Shape::Star;
  const int corners = star ? 8 : 12;
  const float spent = particle.age / particle.lifetime;
  const float radius = particle.size / 2 * (1 - spent * spent);

  const int centre = builder.VertexCount();
  builder.vertices.emplace_back(particle.position, 0);
  for (int i = 0; i < corners; ++i) {
    const float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(corners);
    // Every other corner is drawn in, which makes a star of four points.
    const float reach = star && i % 2 == 1 ? 0.42f * radius : radius;
    builder.vertices.emplace_back(particle.position + Vector2(std::sin(angle), std::cos(angle)) * reach, 0);
  }
  for (int i = 0; i < corners; ++i) builder.Triangle(centre, centre + 1 + i, centre + 1 + (i + 1) % corners);
  // Fills in the colour of the vertices just added; those of earlier particles keep theirs.
  builder.colors.resize(builder.vertices.size(), particle.color);
}

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  type.Base<Renderer>()
      .Field("emitting", &ParticleSystem::emitting)
      .Field("rate", &ParticleSystem::rate)
      .Field("burst", &ParticleSystem::burst)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("shape", &ParticleSystem::shape)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("speed", &ParticleSystem::speed)
      .Field("size", &ParticleSystem::size)
      .Field("variation", &ParticleSystem::variation)
      .Field("drag", &ParticleSystem::drag)
      .Field("gravity", &ParticleSystem::gravity);
}

// The heading carries on from call to call, so particles emitted one at a time spread as evenly as
// a burst. A count of zero or less emits nothing.
void ParticleSystem::Emit(int count) {
  // With a variation of 0.5, a speed of 3 becomes anything from 3 down to just above 1.5.
  // NextRandom stays below 1, so even a variation of 1 leaves a lifetime above zero, by which
  // AddSpeck divides.
  const auto varied = [&](float value) { return value * (1 - variation * NextRandom()); };
  for (int i = 0; i < count && std::ssize(particles) < maxParticles; ++i) {
    heading = std::fmod(heading + goldenAngle, 2 * pi);
    particles.push_back({.velocity = Vector2(std::cos(heading), std::sin(heading)) * varied(speed),
                         .color = startColor,
                         .size = varied(size),
                         .lifetime = varied(lifetime)});
  }
}

Renderer::Geometry ParticleSystem::GetGeometry(const View&) {
  MeshBuilder& builder = MeshBuilder::Scratch();
  for (const Particle& particle : particles) AddSpeck(builder, particle, shape);
  builder.MoveInto(specks);
  return {&specks, GetTransform().LocalToWorld()};
}

void ParticleSystem::OnValidate() {
  // Written as a negated comparison so that NaN is refused too, as it is for the rate and the
  // variation.
  if (!(lifetime > 0)) throw std::invalid_argument("lifetime must be positive");
  if (maxParticles > highestMaxParticles) {
    throw std::invalid_argument(fmt::format("maxParticles must be at most {}", highestMaxParticles));
  }
  if (!(rate >= 0)) throw std::invalid_argument("rate must not be negative");
  if (!(variation >= 0 && variation <= 1)) throw std::invalid_argument("variation must be from 0 to 1");
}

void ParticleSystem::OnEnable() {
  if (emitting) Emit(burst);
}

void ParticleSystem::OnDisable() {
  particles.clear();
  // Otherwise a fraction of a particle would carry over to the next time it is enabled.
  owed = 0;
}

void ParticleSystem::OnLateFrame() {
  const float seconds = Time::DeltaTime();
  // The exponential makes drag independent of the frame rate: two frames of 0.01 s slow a particle
  // as much as one of 0.02 s.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.velocity = particle.velocity * kept + gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!emitting) return;
  float due = 0;
  // The fraction is kept for later frames. At 100 a second and 0.016 s a frame, 1.6 are due: one
  // is emitted and 0.6 stays owed, so the next frame has 2.2 and emits two.
  owed = std::modf(owed + rate * seconds, &due);
  // Capped before the cast, because a number too large for an int must not be converted. Particles
  // beyond the cap are dropped, not owed.
  Emit(static_cast<int>(std::min<double>(due, maxParticles)));
}

/// Uniform in [0, 1): the top 24 bits of a linear congruential generator.
float ParticleSystem::NextRandom() {
  randomState = randomState * 1664525u + 1013904223u;
  // The low bits of such a generator repeat soonest, so they are dropped. A float holds 24 bits
  // exactly, so the result cannot round up to 1.
  return static_cast<float>(randomState >> 8) / (1 << 24);
}

}  // namespace platform
