#pragma once

#include <span>

#include "platform/render/line_renderer.h"

namespace PelkoLib {

void PelSetColor(platform::LineRenderer& lineRenderer, const platform::Color& color);
void PelSetColor(platform::LineRenderer& lineRenderer, const platform::Color& startColor,
                 const platform::Color& endColor);

/// Overwrites the positions that the renderer has, and neither adds nor drops any.
void PelSetPositions(platform::LineRenderer& lineRenderer, std::span<const platform::Vector3> positions);

// These two replace the positions. Too few points, or a step that does not advance, throws and changes nothing.

/// Every vertex of the path, and between them points `stepLength` apart, counted anew from each vertex. A step finer
/// than the floats where a segment reaches furthest from zero, in its length or a coordinate, throws too, since it
/// would repeat samples.
void PelSetPositionsFromPath(platform::LineRenderer& lineRenderer, std::span<const platform::Vector3> path,
                             float stepLength);

/// The two ends of the cubic curve, and between them its points at every `stepLength` of the parameter.
void PelSetPositionsFromBezier(platform::LineRenderer& lineRenderer, std::span<const platform::Vector3> bezierPath,
                               float stepLength);

}  // namespace PelkoLib
