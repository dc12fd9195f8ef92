#include <utility>

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas_stack.h"
#include "platform/ui/event_dispatcher.h"

namespace platform {
namespace {

/// The running `T` that the element under the pointer belongs to.
template <class T>
Ref<T> UnderPointer() {
  const Ref<SceneObject> object = EventSystem::ObjectAt(Input::Get().PointerPosition());
  const Ref<T> owner = object ? object->GetInParents<T>() : nullptr;
  return owner && owner->Running() ? owner : nullptr;
}

}  // namespace

// Services run oldest first, and the canvases must fit a resized screen before they are hit.
EventDispatcher::EventDispatcher() { CanvasStack::Get(); }

void EventDispatcher::BeginFrame() {
  if (const Ref<InputField> field = InputField::Focused()) field->TakeKeys();

  // One frame may bring the end of the last press, a new press, and the end of that one too.
  const Input& input = Input::Get();
  if (input.PointerReleased()) Release();
  if (input.PointerPressed()) Press();
  if (!input.PointerHeld()) Release();
  overArmed = armed && armed == UnderPointer<Button>();
}

void EventDispatcher::Press() {
  armed = UnderPointer<Button>();
  const bool submits = armed && focus && focus->submitButton == armed;
  if (!submits) focus = UnderPointer<InputField>();
}

void EventDispatcher::Release() {
  const Ref<Button> button = std::exchange(armed, {});
  if (button && button == UnderPointer<Button>()) button->Click();
}

Ref<EventSystem> EventSystem::Current() {
  const auto& running = EventDispatcher::Get().eventSystems;
  return running.empty() ? nullptr : running.front();
}

Ref<SceneObject> EventSystem::ObjectAt(const Vector2& screenPoint) { return CanvasStack::Get().ObjectAt(screenPoint); }

bool EventSystem::IsPointerOverElement() const { return static_cast<bool>(ObjectAt(Input::Get().PointerPosition())); }

void EventSystem::OnEnable() { EventDispatcher::Get().eventSystems.emplace_back(this); }

void EventSystem::OnDisable() { std::erase(EventDispatcher::Get().eventSystems, Ref<EventSystem>(this)); }

void Button::AddClickListener(std::function<void()> listener) {
  Listeners extended{GetObject().name};
  if (listeners) extended.calls = listeners->calls;
  extended.calls.push_back(std::move(listener));
  listeners = std::make_shared<const Listeners>(std::move(extended));
}

void Button::Click() {
  if (!Running() || !listeners) return;
  // A listener may add another, or end the scene and this button's memory with it.
  const std::shared_ptr<const Listeners> held = listeners;
  for (const auto& listener : held->calls) Engine::Current().Guard(held->objectName, listener);
}

bool Button::Pressed() const { return Running() && EventDispatcher::Get().PressedButton().Get() == this; }

void Button::OnValidate() { RectOf(*this); }

}  // namespace platform
