// The custom transformation: a free point A and a point B built on it map any point Q to
// where B goes when A is put at Q; with the samples that lines and planes are mapped by.
#pragma once

#include <optional>

#include "geometry/images.h"
#include "geometry/row_snapshot.h"

namespace varn3d {

struct CustomChain {
    int From = 0;  // A: a free point
    int To = 0;    // B: a point after it
};

// The chain of custom image `row`: Parents[1] and Parents[2] with 11 <= A < B < row, both
// alive points. Empty otherwise, so a chain never runs through its own image.
std::optional<CustomChain> ChainOf(const ObjectTable& table, int row);

// Point and solid images under the chain of their row (the chain's rows are put back).
bool BuildCustomImage(ComputeContext& context, int row);

// Maps through the chain for as long as it lives, then puts the chain's rows back.
class ChainMapping {
  public:
    ChainMapping(ComputeContext& context, const CustomChain& chain);
    std::optional<TPos> operator()(const TPos& q);
    PointMapper Mapper() {
        return [this](const TPos& q) { return (*this)(q); };
    }

  private:
    ComputeContext& context_;
    CustomChain chain_;
    RowSnapshot keep_;
};

inline constexpr int kMaxSamplesPerSide = 256;
inline constexpr int kMaxLineSamples = 2048;

// The points a line is sampled at for its image: max(3, trunc(length·density)) segments
// (density raised to 3, at most kMaxLineSamples), w = the distance along the line.
TPosType SampleLine(const TPos& from, const TPos& to, double density);

// The grid a plane patch is sampled at from its first three corners e0, e1, e2: rows
// along e0→e1 and columns along e1→e2, trunc(side·density) steps a side (1..256).
TLocaType SamplePlane(const TPos& e0, const TPos& e1, const TPos& e2, double density);

}  // namespace varn3d
