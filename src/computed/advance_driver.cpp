// One step of a driver.
#include "computed/advance_driver.h"

#include <algorithm>
#include <cmath>

#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

bool ScansPlane(const ObjectTable& table, const TmyObject& o) {
    const int host = o.Parents[1];
    return o.Kind == Kind::Point && !o.Mask && table.IsObjectRow(host) &&
           table[host].Kind == Kind::Plane && table.RowVerts[host].size() >= 4;
}

// Raster order over the unit square: v runs along, u steps across; with Return the raster
// is walked back when it reaches the far corner. Exact comparisons: the ends are clamped.
bool StepScan(TmyObject& o) {
    const float s = o.Shape3;
    if (o.Return) {
        if (o.ScanU == 1 && o.ScanV == 1) o.Reversing = true;
        if (o.ScanU == 0 && o.ScanV == 0) o.Reversing = false;
    } else if (o.ScanU == 1 && o.ScanV == 1) {
        o.ScanU = 0;
        o.ScanV = -s;
    }
    if (o.Return && o.Reversing) {
        if (o.ScanV != 0) {
            o.ScanV = std::max(0.0f, o.ScanV - s);
        } else {
            o.ScanV = 1;
            o.ScanU = std::max(0.0f, o.ScanU - s);
        }
    } else if (o.ScanV != 1) {
        o.ScanV = std::min(1.0f, o.ScanV + s);
    } else {
        o.ScanV = 0;
        o.ScanU = std::min(1.0f, o.ScanU + s);
    }
    return !(o.ScanU == 1 && o.ScanV == 1);
}

// The bilinear position (ScanU, ScanV) in the plane's first four corners, stored as the
// distance along the edge V1 -> V2 (Size) and across it (Angle), as points on planes read it.
bool ScanPlane(ObjectTable& table, int row, SeededRandom& random) {
    TmyObject& o = table[row];
    const TPosType& v = table.RowVerts[o.Parents[1]];
    if (o.Rand) {
        o.ScanU = random.Below(1000) / 1000.0f;
        o.ScanV = random.Below(1000) / 1000.0f;
    }
    const TPos e1 = VecAddScaled(v[1], VecSub(v[2], v[1]), o.ScanU);
    const TPos e2 = VecAddScaled(v[0], VecSub(v[3], v[0]), o.ScanU);
    const TPos q = VecAddScaled(e2, VecSub(e1, e2), o.ScanV);
    const TPos along = UnitDirection(v[2], v[1]);
    const double t = VecDot(VecSub(q, v[1]), along);
    const TPos foot = VecAddScaled(v[1], along, t);
    o.Angle = static_cast<float>(VecDist(q, foot));
    o.Size = static_cast<float>(t);
    return o.Rand || StepScan(o);
}

// Truncation of a product that may be out of int's range or not a number.
int TruncCount(double v) {
    return std::isfinite(v) ? static_cast<int>(std::clamp(std::trunc(v), 0.0, 2.0e9)) : 0;
}

void StepRandom(ObjectTable& table, TmyObject& o, const DriverRange& r, SeededRandom& random) {
    o.Size = static_cast<float>(r.Lo + random.Below(TruncCount((r.Hi - r.Lo) * 1000)) / 1000.0);
    const int host = o.Parents[1];
    if (table.IsObjectRow(host) && table[host].Kind == Kind::Circle && !table[host].Mask) {
        o.Angle = random.Below(TruncCount(table[host].Size * 1000.0)) / 1000.0f;
    }
}

bool StepBackAndForth(TmyObject& o, const DriverRange& r, bool bounded, float start) {
    const double v = std::abs(o.Shape3);
    double size = o.Size;
    if (size >= r.Hi) {
        size = r.Hi;
        o.Reversing = true;
    }
    if (!o.Reversing && size < start && start - size < v) {
        size = start;  // the run lands exactly on its start value
    } else {
        size += o.Reversing ? -v : v;
    }
    if (size <= r.Lo) {
        size = r.Lo;
        o.Reversing = false;
    }
    o.Size = static_cast<float>(size);
    return !(bounded && !o.Reversing && IsTiny(o.Size - start));
}

bool StepCyclic(TmyObject& o, const DriverRange& r, bool bounded, bool stopAtEnd, float start) {
    const double s = o.Shape3;
    double size = o.Size;
    if (s > 0) {
        if (size >= r.Hi) {
            o.Size = static_cast<float>(r.Lo);  // the wrap replaces this step
            if (bounded && IsTiny(o.Size - start)) return false;
            size = o.Size;
        } else if (bounded && size < start && std::abs(start - size) < s) {
            size = start;
        } else {
            size += s;
        }
    } else {
        if (size <= r.Lo) {
            o.Size = static_cast<float>(r.Hi);
            if (bounded && IsTiny(o.Size - start)) return false;
            size = o.Size;
        }
        size = bounded && size > start && std::abs(size - start) < std::abs(s) ? start : size + s;
    }
    // Unbounded runs wrap by the width of the stored range, whatever slots 3 and 4 say.
    const double width = double{o.RuleY.z} - o.RuleY.x;
    if (size > r.Hi) size = bounded ? r.Hi : size - width;
    if (size < r.Lo) size = bounded ? r.Lo : size + width;
    o.Size = static_cast<float>(size);
    if (bounded && !stopAtEnd && IsTiny(o.Size - start)) return false;
    return !(stopAtEnd && IsTiny(o.Size - r.Hi));
}

}  // namespace

bool IsDriver(const TmyObject& o) {
    return (o.Kind == Kind::Point && o.SubKind == PointSub::Bound) ||
           (o.Kind == Kind::Calculation && o.SubKind == CalculationSub::Parameter);
}

DriverRange RangeOfDriver(const ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    auto end = [&](int slot, float stored) {
        const int p = o.Parents[slot];
        return p > 0 && p < row && table.IsRow(p) ? double{table[p].Size} : double{stored};
    };
    return {end(3, o.RuleY.x), end(4, o.RuleY.z)};
}

bool AdvanceDriver(ObjectTable& table, int row, bool bounded, bool stopAtEnd,
                   SeededRandom& random) {
    if (row < kFirstObjectRow || !table.IsRow(row)) return true;
    return AdvanceDriver(table, row, bounded, stopAtEnd, random, table[row].Angle);
}

bool AdvanceDriver(ObjectTable& table, int row, bool bounded, bool stopAtEnd, SeededRandom& random,
                   float start) {
    if (row < kFirstObjectRow || !table.IsRow(row) || !IsDriver(table[row])) return true;
    TmyObject& o = table[row];
    const int speed = o.Parents[0];
    if (speed > 0 && speed < row) o.Shape3 = table[speed].Size;
    if (ScansPlane(table, o)) return ScanPlane(table, row, random);
    const DriverRange r = RangeOfDriver(table, row);
    if (o.Rand) {
        StepRandom(table, o, r, random);
        return true;
    }
    if (o.Return) return StepBackAndForth(o, r, bounded, start);
    return StepCyclic(o, r, bounded, stopAtEnd, start);
}

}  // namespace varn3d
