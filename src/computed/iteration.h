// Iterations: one or several maps, each a table of pre-images and images, applied again
// and again to the rows between the table and the iteration, every generation drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "geometry/compute_context.h"

namespace varn3d {

inline constexpr int kMaxIterationDepth = 31;
// Past these an iteration stops where it is: rows recomputed, points collected.
inline constexpr long kIterationRecomputeBudget = 200000;
inline constexpr size_t kIterationPointBudget = 1000000;
// The largest seed a document keeps exactly: its number fields hold seven digits.
inline constexpr int kMaxIterationSeed = 9999999;

// A fresh seed for a random iteration (stored in Angle) from any clock reading.
int NewIterationSeed(uint64_t clock);

// The table of an iteration: Rows rows of Columns cells from Parents[1] on, row by row;
// column 0 holds the pre-images, column k the images under map k.
struct IterationTable {
    int Rows = 0;
    int Columns = 0;
    int Lowest = 0;  // the lowest row the table names
    int Cell(const TmyObject& iteration, int r, int c) const {
        return iteration.Parents[1 + r * Columns + c];
    }
};

// Empty when the shape does not fit the 48 table slots, has no map, or a cell names no
// alive object row before the iteration.
std::optional<IterationTable> IterationTableOf(const ObjectTable& table, int row);

// The depth, taken from the object in Parents[0] when there is one, within 0..31; stored
// in Style.
int IterationDepth(ObjectTable& table, int row);

// The routine of kind 13: draws every generation through the context's GenerationSink,
// collects the drawn points into the row's vertex list (Return), and puts every row it
// moved back as it was.
void ComputeIteration(ComputeContext& context, int row, bool listsOnly);

}  // namespace varn3d
