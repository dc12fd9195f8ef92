#pragma once

#include <memory>
#include <vector>

#include "ecs/system.h"
#include "ecs_engine_integration/authoring/serialized_component.h"
#include "platform/animation/nav_agent.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_system.h"

namespace Pelko::PelkoEcsEngineIntegration {

// Components that do little more than name a behaviour of the engine.

struct NavAgentComp : Ecs::IComponent {
  static void Describe(platform::TypeBuilder<NavAgentComp>& type);

  platform::Ref<platform::NavAgent> agent;
};

/// Each operation acts on all of the systems.
struct ParticleComp : Ecs::IComponent {
  static void Describe(platform::TypeBuilder<ParticleComp>& type);

  void SetStartColor(const platform::Color& startColor) const;
  void SetEmit(bool emit) const;
  void Emit(int n) const;

  std::vector<platform::Ref<platform::ParticleSystem>> particles;
};

struct LineRendererComp : Ecs::IComponent {
  static void Describe(platform::TypeBuilder<LineRendererComp>& type);

  platform::Ref<platform::LineRenderer> lineRenderer;
};

struct NavAgentSerialized final : SerializedComponent<NavAgentComp> {};
struct ParticleSerialized final : SerializedComponent<ParticleComp> {};

/// Takes the renderer on its own object, unless the file names one.
struct LineRendererSerialized final : SerializedComponent<LineRendererComp> {
  void OnValidate() override;
};

struct SimpleMeshRendererComp : Ecs::IComponent {
  /// Its shared pointers move without throwing, and its maths values copy floats.
  static constexpr bool movesWithoutThrowing = true;

  platform::Vector3 pos;
  platform::Vector3 scale;
  platform::Quaternion rot;
  bool changed = false;
  int layer = 0;
  std::shared_ptr<platform::Mesh> mesh;
  std::shared_ptr<platform::Material> material;
  platform::Matrix4 matrix4X4;
};

class SimpleMeshRenderingSystem final : public Ecs::System {};

}  // namespace Pelko::PelkoEcsEngineIntegration
