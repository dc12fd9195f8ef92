/*
 * Describes the outlet types, turns their authored form into components and shows their numbers on
 * panels. A source's magnitude and a multi-outlet's number each have a setter that goes through
 * ShowOnPanel. MakeComponent calls the same setter with the authored number, so a new component's
 * panel is filled in from the start. One row template serves both kinds, and the
 * ShowAuthoredNumber overloads pick the setter.
 */
#include "game/power/outlet_comps.h"

#include <fmt/core.h>

#include "ecs_engine_integration/transform/game_object_entity_extensions.h"
#include "game/power/output_panel.h"
#include "game/saturating.h"
#include "platform/types/type_builder.h"

namespace TheGame::Scripts::Outlet {
namespace {

template <class Comp>
void ShowOnPanel(const Comp& comp, int number, std::string_view sign) {
  // Checked before the panel is touched, so a missing list leaves the old text in place.
  if (!comp.panelMaterialList) throw std::logic_error("a panel has no panelMaterialList");
  comp.outputPanelMono->outputText->SetText(fmt::format("{}{}", sign, number));
  comp.outputPanelMono->backgroundRenderer->SetSharedMaterial(comp.panelMaterialList->GetMaterial(number));
}

void ShowAuthoredNumber(SourceOutletComp& source) { source.UpdateOutputMagnitude(source.outputMagnitude); }
void ShowAuthoredNumber(MultiOutletComp& multi) { multi.ChangeNumber(multi.number); }

}  // namespace

void OutletComp::Describe(TypeBuilder<OutletComp>& type) { type.Field("plugPos", &OutletComp::plugPos); }

void SourceOutletComp::Describe(TypeBuilder<SourceOutletComp>& type) {
  type.Field("outputPanelMono", &SourceOutletComp::outputPanelMono)
      .Field("outputMagnitude", &SourceOutletComp::outputMagnitude)
      .Field("panelMaterialList", &SourceOutletComp::panelMaterialList);
}

void SourceOutletComp::UpdateOutputMagnitude(int newMagnitude) {
  // The panel comes first: if showing the number throws, outputMagnitude keeps its old value.
  ShowOnPanel(*this, newMagnitude, "");
  outputMagnitude = newMagnitude;
}

void MultiOutletComp::Describe(TypeBuilder<MultiOutletComp>& type) {
  type.Field("outputPanelMono", &MultiOutletComp::outputPanelMono)
      .Field("operationType", &MultiOutletComp::operationType)
      .Field("number", &MultiOutletComp::number)
      .Field("panelMaterialList", &MultiOutletComp::panelMaterialList);
}

void MultiOutletComp::ChangeNumber(int newNumber) {
  ShowOnPanel(*this, newNumber, operationType == OperationType::Addition && newNumber > 0 ? "+" : "x");
  number = newNumber;
}

float MultiOutletComp::Apply(float power) const {
  switch (operationType) {
    case OperationType::Addition:
      return Saturating::ClampToIntRange(power + static_cast<float>(number));
    case OperationType::Multiplication:
      return Saturating::ClampToIntRange(power * static_cast<float>(number));
  }
  // Reached only when operationType holds a value outside the enumeration, since both enumerators
  // return above.
  throw std::out_of_range("a multi-outlet has an unknown operation type");
}

OutletComp OutletSerialized::MakeComponent(World&) {
  // Whatever the authored component held, a new outlet starts out free.
  component.pluggedCableEntity = Entity::Null;
  return component;
}

template <class Comp>
void OutletRowSerialized<Comp>::Describe(TypeBuilder<OutletRowSerialized>& type) {
  type.template Base<SerializedComponent<Comp>>().Field("outlets", &OutletRowSerialized::outlets);
}

template <class Comp>
Comp OutletRowSerialized<Comp>::MakeComponent(World&) {
  // The entities go into a copy, and the authored component stays as it was.
  Comp comp = this->component;
  comp.outlets = Pelko::PelkoEcsEngineIntegration::PelToEntities(outlets);
  ShowAuthoredNumber(comp);
  return comp;
}

template <class Comp>
void OutletRowSerialized<Comp>::AutoFill() {
  const SceneObject& object = this->GetObject();
  this->component.outputPanelMono = object.GetInChildren<OutputPanelMono>();
  // Without this a second call would list the outlets twice.
  outlets.clear();
  for (const Ref<OutletSerialized> outlet : object.GetAllInChildren<OutletSerialized>()) {
    outlets.push_back(outlet->GetObject().Get<GameObjectEntity>());
  }
}

template <class Comp>
void OutletRowSerialized<Comp>::OnValidate() {
  // Either one being authored is enough to leave both alone, so a row with outlets but no panel is
  // not completed.
  if (outlets.empty() && !this->component.outputPanelMono) AutoFill();
}

// The template bodies are in this file, so both kinds are instantiated here for other files to
// link against.
template struct OutletRowSerialized<SourceOutletComp>;
template struct OutletRowSerialized<MultiOutletComp>;

}  // namespace TheGame::Scripts::Outlet
