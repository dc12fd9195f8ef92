#include "pelkolib/register_types.h"

#include "pelkolib/core/monos.h"
#include "pelkolib/mesh_tools/quick_mesh.h"
#include "pelkolib/tube_mesh/line_renderer_3d.h"
#include "pelkolib/ui/animated_canvas.h"
#include "pelkolib/ui/imgui_scaler.h"
#include "platform/register_types.h"
#include "platform/types/type_builder.h"

namespace PelkoLib {

void RegisterTypes() {
  platform::RegisterTypes();
  platform::Types::Register<Pelko::LineRenderer3D::LineRenderer3D>();
  platform::Types::Register<QuickMesh::CurvedPlaneQuickMesh, QuickMesh::PlaneQuickMesh,
                            QuickMesh::RoundedCubeQuickMesh>();
  platform::Types::Register<Mono::CharacterMono, Mono::MaterialSwapperMono, UI::AnimatedCanvas, Utils::IMGUIScaler>();
}

}  // namespace PelkoLib
