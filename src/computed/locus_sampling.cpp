// Sampling of loci and locus surfaces.
#include "computed/locus_sampling.h"

#include <cmath>

#include "computed/advance_driver.h"
#include "computed/seeded_random.h"
#include "geometry/recompute.h"
#include "geometry/row_snapshot.h"
#include "geometry/tolerance.h"

namespace varn3d {
namespace {

bool SamplesItself(const TmyObject& o) {
    return o.Kind == Kind::Locus ||
           (o.Kind == Kind::Surface && o.SubKind == SurfaceSub::LocusSurface);
}

// A driver without a speed moves a quarter of a unit per step along its host, or a quarter
// of the parameter when it is measured in lengths (Invert) or its host has no size.
void DefaultStep(ObjectTable& table, int driver) {
    TmyObject& d = table[driver];
    if (!IsTiny(d.Shape3)) {
        d.Shape3 = std::abs(d.Shape3);  // the range is always run upwards
        return;
    }
    const int host = d.Parents[1];
    const bool hosted = d.Kind == Kind::Point && host > 0 && host < driver;
    const double size = hosted ? std::abs(double{table[host].Size}) : 0;
    d.Shape3 = static_cast<float>(d.Invert || IsTiny(size) ? 0.25 : 0.25 / size);
}

void RecomputeChain(ComputeContext& context, int driver, int traced) {
    ObjectTable& table = context.Table;
    for (int i = driver; i <= traced; ++i) {
        const TmyObject& o = table[i];
        if (!o.Alive() || SamplesItself(o) || DrawsOtherRows(o)) continue;
        UpdateBaseRow(table, i);
        if (const KindRoutine routine = RoutineFor(context, i)) routine(context, i, false);
    }
}

// Other drivers with a speed between the two move along with the locus's own driver.
void AdvanceOthers(ObjectTable& table, int driver, int traced, SeededRandom& random) {
    for (int i = driver + 1; i <= traced; ++i) {
        const TmyObject& o = table[i];
        if (o.Alive() && IsDriver(o) && o.Shape3 != 0) AdvanceDriver(table, i, false, true, random);
    }
}

}  // namespace

bool SampleLocus(ComputeContext& context, int row, const SampleRecorder& record) {
    ObjectTable& table = context.Table;
    const int traced = table[row].Parents[0];
    const int driver = table[row].Parents[1];
    if (driver < kFirstObjectRow || traced < driver || traced >= row) return false;
    if (!IsDriver(table[driver]) || !table[driver].Alive()) return false;

    const SnapshotTable snapshot(table);
    SplitMixRandom fallback;
    SeededRandom& random = context.Random ? *context.Random : fallback;
    DefaultStep(table, driver);
    TmyObject& d = table[driver];
    d.Size = static_cast<float>(RangeOfDriver(table, driver).Lo);
    d.Angle = d.Size;
    d.Reversing = false;
    bool running = true;
    for (int sample = 0; sample < kMaxLocusSamples; ++sample) {
        RecomputeChain(context, driver, traced);
        record(table, traced);
        if (!running) break;
        running = AdvanceDriver(table, driver, true, true, random);
        AdvanceOthers(table, driver, traced, random);
    }
    return true;
}

}  // namespace varn3d
