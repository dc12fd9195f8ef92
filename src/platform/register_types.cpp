/*
 * Registers the platform's component, asset and collider types with Types in one call, grouped by
 * kind.
 */
#include "platform/register_types.h"

#include "platform/animation/animator.h"
#include "platform/animation/nav_agent.h"
#include "platform/physics/colliders.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/render/primitives.h"
#include "platform/render/shaped_meshes.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/types/type_builder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/world_label.h"

namespace platform {

void RegisterTypes() {
  // No header above is named after MeshFilter, Material or Label, which come in through the
  // others; check for such types before an include is removed.
  Types::Register<Camera, LineRenderer, MeshFilter, MeshRenderer, Outline, ParticleSystem, SkinnedMeshRenderer>();
  Types::Register<LatheMesh, Material, PrimitiveMesh, SlabMesh>();
  Types::Register<Button, Canvas, EventSystem, Image, InputField, Label, RawImage, WorldLabel>();
  Types::Register<BoxCollider, CapsuleCollider, MeshCollider, SphereCollider>();
  Types::Register<BoxCollider2D, CapsuleCollider2D, CircleCollider2D>();
  // The two bodies are registered under names written out as strings, so renaming either class
  // leaves its registered name as it was until the string is changed too.
  Types::RegisterAs<RigidBody>("RigidBody");
  Types::RegisterAs<RigidBody2D>("RigidBody2D");
  Types::Register<Animator, NavAgent>();
}

}  // namespace platform
