// The point record every position, vector and plane equation is kept in.
// Stored as floats; routines compute in double and round on store.
#pragma once

namespace varn3d {

// x, y, z; w carries a length, radius or parameter as each operation states; tag rides
// along with whole-record copies and is never read by the vector helpers.
struct TPos {
    float x = 0, y = 0, z = 0, w = 0, tag = 0;

    friend bool operator==(const TPos&, const TPos&) = default;
};
static_assert(sizeof(TPos) == 20, "TPos is five floats");

}  // namespace varn3d
