// Sets of object kinds as bit masks, the vocabulary of the tools' acceptance rules.
#pragma once

#include <cstdint>

namespace varn3d {

using KindMask = uint32_t;

constexpr KindMask KindBit(int kind) { return kind >= 0 && kind < 32 ? 1u << kind : 0u; }
constexpr bool InMask(KindMask mask, int kind) { return (mask & KindBit(kind)) != 0; }

inline constexpr KindMask kNoPick = KindBit(0);  // "first pick" before anything is picked
inline constexpr KindMask kPoints = KindBit(1);
inline constexpr KindMask kLines = KindBit(2);
inline constexpr KindMask kCircles = KindBit(3);
inline constexpr KindMask kPlanes = KindBit(4);
inline constexpr KindMask kLoci = KindBit(5);
inline constexpr KindMask kSolids = KindBit(6);
inline constexpr KindMask kSurfaces = KindBit(7);
inline constexpr KindMask kFunctionSurfaces = KindBit(9);
inline constexpr KindMask kIterations = KindBit(13);
inline constexpr KindMask kIntersectionCurves = KindBit(15);
inline constexpr KindMask kFunctionCurves = KindBit(16);
inline constexpr KindMask kPaths = KindBit(17);
inline constexpr KindMask kConics = KindBit(19);

// Loci, intersection curves, function curves, paths and conics.
inline constexpr KindMask kOtherCurves =
    kLoci | kIntersectionCurves | kFunctionCurves | kPaths | kConics;
// "Curves": everything a point can run along, planes included.
inline constexpr KindMask kCurves = kLines | kCircles | kPlanes | kOtherCurves;
inline constexpr KindMask kBodies = kPlanes | kSolids | kSurfaces | kFunctionSurfaces;
inline constexpr KindMask kAnyFirst = ~0u;

}  // namespace varn3d
