// Decoding of tool tags.
#include "interact/tool_tags.h"

#include <algorithm>

#include "document/object.h"

namespace varn3d {
namespace {

constexpr int kRayTag = 27, kLineTag = 28, kTangentTag = 29, kVectorTag = 22, kPolygonTag = 46;
constexpr int kFirstMeasurementSubMenu = 112;
constexpr int kFirstTransformTag = 121, kLastTransformTag = 129;
constexpr int kTransformShift = 6;  // projection 7 … inversion 15
constexpr int kMinPolygonSides = 3, kMaxPolygonSides = 99;
constexpr int kLastVectorMode = 4;  // angle, coordinates, sum, difference, cross product

// Tag-specific adjustments.
void Adjust(ToolSpec& spec) {
    switch (spec.Tag) {
        case kRayTag:
            spec.SubKind = 1;
            spec.Invert = true;
            spec.Size = 20;
            return;
        case kLineTag:
            spec.SubKind = 1;
            spec.Return = true;
            spec.Size = 40;
            return;
        case kTangentTag:
            spec.SubKind = 19;
            return;
        case kVectorTag:
            spec.Angle = float(std::clamp(spec.Value, 0, kLastVectorMode));
            return;
        case kPolygonTag:
            if (spec.Value == kPolygonByVertices) return;
            spec.Invert = true;
            spec.Width =
                spec.Value == kRectangleCode
                    ? float(kRectangleCode)
                    : float(100 + std::clamp(spec.Value, kMinPolygonSides, kMaxPolygonSides));
            return;
        default:
            break;
    }
    if (spec.Kind == 11 && spec.Tag > kFirstMeasurementSubMenu) spec.SubKind = spec.Value;
    if (spec.Tag >= kFirstTransformTag && spec.Tag <= kLastTransformTag) {
        spec.SubKind += kTransformShift;
    }
}

}  // namespace

std::optional<ToolSpec> DecodeToolTag(int tag, int value) {
    ToolSpec spec;
    spec.Tag = tag;
    spec.Value = value;
    spec.Kind = tag / 10;
    spec.SubKind = tag % 10;
    if (tag <= 0) return std::nullopt;
    Adjust(spec);
    if (spec.Kind < 1 || spec.Kind > kKindCount) return std::nullopt;
    if (spec.SubKind < 1 || spec.SubKind > kSubKindCount) return std::nullopt;
    return spec;
}

}  // namespace varn3d
