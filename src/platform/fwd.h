#pragma once

// Declarations for headers that only name these types, as a Ref field or a `Describe` does.
namespace platform {

class Asset;
class Behaviour;
class DataNode;
class RectTransform;
class SceneObject;
class Transform;
class TypeInfo;

template <class T>
class Ref;
template <class T>
class TypeBuilder;

}  // namespace platform
