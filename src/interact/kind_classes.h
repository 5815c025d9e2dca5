// Sets of object kinds as bit masks, the vocabulary of the tools' acceptance rules.
#pragma once

#include <cstdint>

#include "document/kinds.h"

namespace varn3d {

using KindMask = uint32_t;

constexpr KindMask KindBit(int kind) { return kind >= 0 && kind < 32 ? 1u << kind : 0u; }
constexpr bool InMask(KindMask mask, int kind) { return (mask & KindBit(kind)) != 0; }

inline constexpr KindMask kNoPick = KindBit(0);  // "first pick" before anything is picked
inline constexpr KindMask kPoints = KindBit(Kind::Point);
inline constexpr KindMask kLines = KindBit(Kind::Line);
inline constexpr KindMask kCircles = KindBit(Kind::Circle);
inline constexpr KindMask kPlanes = KindBit(Kind::Plane);
inline constexpr KindMask kLoci = KindBit(Kind::Locus);
inline constexpr KindMask kSolids = KindBit(Kind::Solid);
inline constexpr KindMask kSurfaces = KindBit(Kind::Surface);
inline constexpr KindMask kFunctionSurfaces = KindBit(Kind::FunctionSurface);
inline constexpr KindMask kIterations = KindBit(Kind::Iteration);
inline constexpr KindMask kIntersectionCurves = KindBit(Kind::IntersectionCurve);
inline constexpr KindMask kFunctionCurves = KindBit(Kind::FunctionCurve);
inline constexpr KindMask kPaths = KindBit(Kind::Path);
inline constexpr KindMask kConics = KindBit(Kind::Conic);

// Loci, intersection curves, function curves, paths and conics.
inline constexpr KindMask kOtherCurves =
    kLoci | kIntersectionCurves | kFunctionCurves | kPaths | kConics;
// "Curves": everything a point can run along, planes included.
inline constexpr KindMask kCurves = kLines | kCircles | kPlanes | kOtherCurves;
inline constexpr KindMask kBodies = kPlanes | kSolids | kSurfaces | kFunctionSurfaces;
inline constexpr KindMask kAnyFirst = ~0u;

}  // namespace varn3d
