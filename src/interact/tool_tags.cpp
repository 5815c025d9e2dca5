// Decoding of tool tags.
#include "interact/tool_tags.h"

#include <algorithm>

#include "document/object.h"

namespace varn3d {
namespace {

constexpr int kRayTag = 27, kLineTag = 28, kTangentTag = 29, kVectorTag = 22, kPolygonTag = 46;
constexpr int kPolyhedronTag = 63, kFrustumTag = 64;
constexpr int kFirstMeasurementSubMenu = 112;
constexpr int kFirstTransformTag = 121, kLastTransformTag = 129;
constexpr int kTransformShift = 6;  // projection 7 … inversion 15
constexpr int kMinPolygonSides = 3, kMaxPolygonSides = 99;
constexpr int kLastVectorMode = 4;  // angle, coordinates, sum, difference, cross product
constexpr int kTetrahedron = 1, kCuboid = 6;
constexpr int kValueDrivenSides = 100;  // a frustum's Style above it: the count a value gives

// A frustum's Style: over a polygon, n sides, or 100 + n where a value may change n.
int FrustumStyle(int value) {
    // Worked values: 0 gives 0, 5 gives 5, 1 gives 3, 100 gives 99 because it is not above 100,
    // 101 gives 103, 103 gives 103 and 250 gives 199.
    if (value == kFrustumOverPolygon) return 0;
    if (value > kValueDrivenSides) {
        return kValueDrivenSides +
               std::clamp(value - kValueDrivenSides, kMinPolygonSides, kMaxPolygonSides);
    }
    return std::clamp(value, kMinPolygonSides, kMaxPolygonSides);
}

// Tag-specific adjustments.
void Adjust(DecodedTool& decoded) {
    // Each special tag returns from the switch, so the measurement and transformation adjustments
    // below never apply to it.
    switch (decoded.Tag) {
        case kRayTag:
            decoded.SubKind = LineSub::TwoPoint;
            decoded.Invert = true;
            decoded.Size = 20;
            return;
        case kLineTag:
            decoded.SubKind = LineSub::TwoPoint;
            decoded.Return = true;
            decoded.Size = 40;
            return;
        case kTangentTag:
            decoded.SubKind = LineSub::Tangent;
            return;
        case kVectorTag:
            // The vector mode is clamped to 0 through 4, so a value of 7 gives mode 4.
            decoded.Angle = float(std::clamp(decoded.Value, 0, kLastVectorMode));
            return;
        case kPolygonTag:
            // Value 0 keeps the plain polygon by vertices, with Invert false and Width 0.
            if (decoded.Value == kPolygonByVertices) return;
            decoded.Invert = true;
            // The rectangle gets Width 99; any other value gets 100 plus the clamped side count,
            // so 6 gives 106 and 2 gives 103.
            decoded.Width =
                decoded.Value == kRectangleCode
                    ? float(kRectangleCode)
                    : float(100 + std::clamp(decoded.Value, kMinPolygonSides, kMaxPolygonSides));
            return;
        case kPolyhedronTag:
            decoded.Style = std::clamp(decoded.Value, kTetrahedron, kCuboid);
            return;
        case kFrustumTag:
            decoded.Style = FrustumStyle(decoded.Value);
            return;
        default:
            break;
    }
    // Only measurement items past 112 take their subtype from the value, and DecodeToolTag then
    // checks it against the subtype range.
    if (decoded.Kind == Kind::Calculation && decoded.Tag > kFirstMeasurementSubMenu)
        decoded.SubKind = decoded.Value;
    // Tag 121 splits into kind 12 and subtype 1, and the shift makes it subtype 7; tag 129 becomes
    // 15.
    if (decoded.Tag >= kFirstTransformTag && decoded.Tag <= kLastTransformTag) {
        decoded.SubKind += kTransformShift;
    }
}

}  // namespace

std::optional<DecodedTool> DecodeToolTag(int tag, int value) {
    DecodedTool decoded;
    decoded.Tag = tag;
    decoded.Value = value;
    // Tag 27 splits into kind 2 and subtype 7 before Adjust rewrites the subtype.
    decoded.Kind = tag / 10;
    decoded.SubKind = tag % 10;
    if (tag <= 0) return std::nullopt;
    Adjust(decoded);
    // The range checks run after Adjust, so they test the adjusted subtype, not the tag modulo 10.
    if (decoded.Kind < 1 || decoded.Kind > kKindCount) return std::nullopt;
    if (decoded.SubKind < 1 || decoded.SubKind > kSubKindCount) return std::nullopt;
    return decoded;
}

}  // namespace varn3d
