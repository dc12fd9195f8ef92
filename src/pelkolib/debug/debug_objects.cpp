/*
 * Creates scene objects to look at while debugging: a shared helper, and holders for a texture, a
 * material, a simple figure or a bare pose. The helper is kept in an engine service and reused by
 * later calls, while the other functions create new objects on each call. The figure is put
 * together from two primitives that AttachPart hangs under one parent.
 */
#include "pelkolib/debug/debug_objects.h"

#include <stdexcept>

#include "pelkolib/debug/debug_helper.h"
#include "pelkolib/mesh_tools/texture_utils.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"
#include "platform/ui/raw_image.h"

namespace PelkoLib::DebugUtils::PelDebug {

using namespace platform;

namespace {

struct HelperSlot final : Service {
  Ref<PelkoDebugHelper> helper;
};

void AttachPart(SceneObject& part, SceneObject& figure, const Vector3& localPosition,
                const std::shared_ptr<Material>& material) {
  // The parent comes first, because the local position set next is meant to be measured from the
  // figure.
  part.GetTransform().SetParent(figure.GetTransform(), KeepPose::Local);
  part.GetTransform().SetLocalPosition(localPosition);
  if (material) part.Get<MeshRenderer>()->SetSharedMaterial(material);
}

}  // namespace

PelkoDebugHelper& Helper() {
  // This must stay a reference: the assignment below then fills the service's slot. With a copy,
  // each call would find the slot empty and create another helper.
  Ref<PelkoDebugHelper>& helper = Engine::Get<HelperSlot>().helper;
  if (!helper) {
    helper = Scene::Create("Pelko Debug Helper").Add<PelkoDebugHelper>();
    Scene::KeepAcrossScenes(helper->GetObject());
  }
  return *helper;
}

void DebugTexture(const std::shared_ptr<const Texture>& texture, std::string name) {
  if (!texture) throw std::invalid_argument("DebugTexture: there is no texture");
  // The copy is taken before the object is created, so a failure here or in the test above leaves
  // no empty object in the scene.
  std::shared_ptr<PixelTexture> copy = Utils::TextureUtils::CopyTexture(*texture);
  Scene::Create(std::move(name)).Add<RawImage>().texture = std::move(copy);
}

void DebugMaterial(const Material& material, std::string name) {
  Scene::Create(std::move(name)).Add<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>(material));
}

SceneObject& DebugCharacter(const Vector3& pos, const Quaternion& rotation, std::string name,
                            const std::shared_ptr<Material>& bodyMaterial,
                            const std::shared_ptr<Material>& eyeMaterial) {
  SceneObject& body = CreatePrimitive(Primitive::Capsule);
  SceneObject& eyes = CreatePrimitive(Primitive::Cube);
  SceneObject& figure = Scene::Create(std::move(name));
  figure.GetTransform().SetPose(pos, rotation);
  AttachPart(eyes, figure, {0, 1.25f, 0.25f}, eyeMaterial);
  // Only the height shrinks, to a quarter, which turns the cube into a flat bar across the upper
  // half of the body.
  eyes.GetTransform().SetLocalScale({1, 0.25f, 1});
  AttachPart(body, figure, {0, 1, 0}, bodyMaterial);
  return figure;
}

void DebugGameObject(const Vector3& pos, std::string name) { DebugGameObject(pos, Quaternion(), std::move(name)); }

void DebugGameObject(const Vector3& pos, const Quaternion& rot, std::string name) {
  Scene::Create(std::move(name)).GetTransform().SetPose(pos, rot);
}

}  // namespace PelkoLib::DebugUtils::PelDebug
