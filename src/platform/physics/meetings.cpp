/*
 * Compares the meetings of this step with those of the last and tells listeners on both sides
 * about the differences. Add gathers meetings under a key that does not depend on the order of the
 * two sides; Report sorts them, drops duplicates, reports and makes them the new past. Add
 * therefore has to be called for all of a step's meetings before Report, including those that
 * merely go on, or they would be reported as ended.
 */
#include "platform/physics/meetings.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace platform {
namespace {

template <int N>
bool BothRunning(const BasicContact<N>& contact) {
  return contact.own && contact.own->Running() && contact.other && contact.other->Running();
}

}  // namespace

template <int N>
void Meetings<N>::Add(Kind kind, Side a, Side b, const Vector3& point, const Vector3& normal) {
  const int ageA = a.collider->InstanceId();
  const int ageB = b.collider->InstanceId();
  // Colliders 9 and 4 are stored as 4 and 9 with the normal reversed, so it leads from the younger
  // to the older.
  if (ageA > ageB) return Add(kind, b, a, point, -normal);
  current.push_back({{ageA, ageB, kind}, a, b, Vector<N>(point), Vector<N>(normal)});
}

template <int N>
void Meetings<N>::Report() {
  // Both removing duplicates and the binary search in ReportMissing need this order.
  std::ranges::sort(current, {}, &Meeting::key);
  const auto same = [](const Meeting& a, const Meeting& b) { return a.key == b.key; };
  current.erase(std::unique(current.begin(), current.end(), same), current.end());
  ReportMissing(previous, current, Change::Exit);
  ReportMissing(current, previous, Change::Enter);
  // Meetings that go on are replaced too, so that an exit has the latest point and normal.
  previous = current;
  current.clear();
}

template <int N>
void Meetings<N>::ReportMissing(const std::vector<Meeting>& these, const std::vector<Meeting>& those, Change change) {
  for (const auto& [key, older, younger, point, normal] : these) {
    if (std::ranges::binary_search(those, key, {}, &Meeting::key)) continue;
    Tell(older, {older.collider, younger.collider, point, normal}, std::get<Kind>(key), change);
    Tell(younger, {younger.collider, older.collider, point, -normal}, std::get<Kind>(key), change);
  }
}

template <int N>
void Meetings<N>::Tell(const Side& side, const BasicContact<N>& contact, Kind kind, Change change) {
  // A listener told earlier in this report may have destroyed it.
  if (!side.collider) return;
  const bool enters = change == Change::Enter;
  const Ref<SceneObject> object = side.collider->GetObject();
  const Ref<SceneObject> bodyObject = side.body ? &side.body->GetObject() : nullptr;

  // If the body is on the collider's own object the second entry is empty, so that its listeners
  // do not hear twice.
  for (const Ref<SceneObject> hearer : {object, bodyObject == object ? Ref<SceneObject>() : bodyObject}) {
    if (kind == Kind::Trigger) {
      calls.Notify<TriggerListener<N>>(hearer, [&](TriggerListener<N>& listener) {
        // Tested for each listener, because the one before may have switched off or destroyed
        // either collider.
        if (!BothRunning(contact)) return;
        enters ? listener.OnTriggerEnter(contact.other) : listener.OnTriggerExit(contact.other);
      });
    } else {
      calls.Notify<ContactListener<N>>(hearer, [&](ContactListener<N>& listener) {
        if (!BothRunning(contact)) return;
        enters ? listener.OnContactEnter(contact) : listener.OnContactExit(contact);
      });
    }
  }
}

template class Meetings<2>;
template class Meetings<3>;

}  // namespace platform
