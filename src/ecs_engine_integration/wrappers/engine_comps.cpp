/*
 * Registers the engine references of the thin wrapper components by name, passes particle
 * operations on to each listed system, and looks for a line renderer where none was named.
 */
#include "ecs_engine_integration/wrappers/engine_comps.h"

#include "platform/core/log.h"
#include "platform/types/type_builder.h"

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;

void NavAgentComp::Describe(TypeBuilder<NavAgentComp>& type) { type.Field("agent", &NavAgentComp::agent); }

void ParticleComp::Describe(TypeBuilder<ParticleComp>& type) { type.Field("particles", &ParticleComp::particles); }

// Can be const because only the systems behind the references change, not the component. An empty
// list does nothing.
void ParticleComp::SetStartColor(const Color& startColor) const {
  for (const Ref<ParticleSystem> system : particles) system->startColor = startColor;
}

void ParticleComp::SetEmit(bool emit) const {
  for (const Ref<ParticleSystem> system : particles) system->emitting = emit;
}

// Each system gets the whole count: with 3 systems, Emit(10) asks for 30 particles.
void ParticleComp::Emit(int n) const {
  for (const Ref<ParticleSystem> system : particles) system->Emit(n);
}

void LineRendererComp::Describe(TypeBuilder<LineRendererComp>& type) {
  type.Field("lineRenderer", &LineRendererComp::lineRenderer);
}

void LineRendererSerialized::OnValidate() {
  if (!component.lineRenderer) component.lineRenderer = GetObject().Get<LineRenderer>();
  // Reached with an empty reference only when the object has no renderer either.
  if (!component.lineRenderer) Log::Error("Please attach Line Renderer");
}

}  // namespace Pelko::PelkoEcsEngineIntegration
