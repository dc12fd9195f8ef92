#pragma once

#include <any>
#include <span>
#include <string_view>

#include "platform/types/type_info.h"

/// A type's members by name: its own, and those of its bases that are not private. A field goes before a property of
/// the same name. For a static member the instance may be empty.
namespace PelkoLib::Utils::ReflectionUtils {

// These two throw for a name that several methods share, and PelCall also for a missing one.
bool PelHasMethod(const platform::TypeInfo& type, std::string_view functionName);
std::any PelCall(const platform::TypeInfo& type, platform::Instance instance, std::string_view functionName,
                 std::span<const std::any> parameters = {});

bool PelHas(const platform::TypeInfo& type, std::string_view fieldOrPropertyName);

/// Empty when there is no such member.
std::any PelGet(const platform::TypeInfo& type, platform::Instance instance, std::string_view fieldOrPropertyName);

/// False when there is no such member; throws when the value does not fit it or it has no setter.
bool PelSet(const platform::TypeInfo& type, platform::Instance instance, std::string_view fieldOrPropertyName,
            const std::any& value);

/// Logs "Type-Method" as an error if the call fails.
void CallOrLog(const platform::TypeInfo& type, const platform::MethodInfo& method, platform::Instance instance,
               std::span<const std::any> objects);

/// Calls every method that carries the marker. One that fails is logged, and the others still run.
template <class AttributeType>
void PelCallWithAttribute(const platform::TypeInfo& type, platform::Instance instance,
                          std::span<const std::any> objects = {}) {
  for (const platform::MethodInfo* method : type.Methods()) {
    if (method->Has<AttributeType>()) CallOrLog(type, *method, instance, objects);
  }
}

}  // namespace PelkoLib::Utils::ReflectionUtils
