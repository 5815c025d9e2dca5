// The scene motion: every bound point with a speed stepped on a 10 ms tick, and the
// point-by-point mode that reveals a locus one sample per tick.
#include "interact/scene_motion.h"

#include <algorithm>

#include "computed/advance_driver.h"
#include "geometry/recompute.h"
#include "interact/playback.h"

namespace varn3d {
namespace {

constexpr int32_t kLocusOfPoint = 1;  // Locus subtype: the path of a point as its driver runs

bool IsBoundPoint(const TmyObject& o) {
    return o.Alive() && o.Kind == Kind::Point && o.SubKind == PointSub::Bound;
}

// Hosts along which the motion moves a point: lines, circles, planes and the curves.
bool MovesOn(const ObjectTable& table, int host) {
    if (!table.IsObjectRow(host)) return false;
    constexpr int32_t kHosts[] = {
        Kind::Line,          Kind::Circle, Kind::Plane, Kind::Locus, Kind::IntersectionCurve,
        Kind::FunctionCurve, Kind::Path,   Kind::Conic};
    return std::find(std::begin(kHosts), std::end(kHosts), table[host].Kind) != std::end(kHosts);
}

int FirstLocus(const ObjectTable& table, bool visibleOnly) {
    const int layer = std::clamp(table.CurrentLayer, 0, kLayerCount - 1);
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        const TmyObject& o = table[row];
        if (!o.Alive() || o.Kind != Kind::Locus || o.SubKind != kLocusOfPoint) continue;
        if (visibleOnly ? o.ObjShow[layer] : o.Parents[1] > 0) return row;
    }
    return 0;
}

// A slot row that names an object of the page, else `otherwise`.
int RowOr(const ObjectTable& table, int row, int otherwise) {
    return table.IsObjectRow(row) ? row : otherwise;
}

}  // namespace

SceneMotion::SceneMotion(ComputeContext& compute, Scheduler& scheduler, SeededRandom& random,
                         PlaybackHost& host)
    : compute_(compute), scheduler_(scheduler), random_(random), host_(host) {}

void SceneMotion::SetRunning(bool running) {
    running_ = running;
    if (running)
        scheduler_.StartTimer(kMotionTimerKey, kMotionIntervalMs);
    else
        scheduler_.StopTimer(kMotionTimerKey);
}

void SceneMotion::Recompute(int first) {
    ObjectTable& table = compute_.Table;
    RecomputeRange(compute_, std::max(first, kFirstObjectRow), table.LastRow);
}

void SceneMotion::Command(char code, bool refresh) {
    ObjectTable& table = compute_.Table;
    if (table.IsObjectRow(table.CurrentRow)) table[table.CurrentRow].Selected = false;
    if (code == 'd') {
        if (pointByPoint_)
            SetRunning(!running_);
        else
            StartPointByPoint();
    } else if (code == 'e') {
        const bool wasPointByPoint = pointByPoint_;
        SetRunning(!running_ && !wasPointByPoint);
        pointByPoint_ = false;
        if (wasPointByPoint) Recompute(table.CurrentRow);
    } else {
        SetRunning(false);
        pointByPoint_ = false;
        if (refresh) Recompute(table.CurrentRow);
    }
    host_.MotionChanged();
    if (code != 'd' && refresh) host_.Refresh();
}

// Every point of the first visible locus's chain goes back to the start of its range.
void SceneMotion::StartPointByPoint() {
    ObjectTable& table = compute_.Table;
    const int locus = FirstLocus(table, true);
    const int first = locus ? std::max(table[locus].Parents[1], 0) : 0;
    const int last = locus ? std::min(table[locus].Parents[0], table.LastRow) : table.LastRow;
    for (int row = std::max(first, kFirstObjectRow); row <= last; ++row) {
        TmyObject& o = table[row];
        if (IsBoundPoint(o) && o.Shape3 > 0) o.Size = o.RuleY.x;
    }
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) table[row].Reversing = false;
    locusStep_ = 0;
    pointByPoint_ = true;
    SetRunning(true);
}

int SceneMotion::RevealedLocus() const { return pointByPoint_ ? RowsToStep().Locus : 0; }

SceneMotion::Span SceneMotion::RowsToStep() const {
    const ObjectTable& table = compute_.Table;
    if (pointByPoint_) {
        const int locus = FirstLocus(table, false);
        if (!locus) return {};
        const int driver = RowOr(table, table[locus].Parents[1], 0);
        return {driver, driver ? RowOr(table, table[locus].Parents[0], table.LastRow) : 0, locus};
    }
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        const TmyObject& o = table[row];
        if (IsBoundPoint(o) && (o.Shape3 != 0 || o.Parents[0] > 0)) return {row, table.LastRow};
    }
    return {};
}

void SceneMotion::Tick() {
    if (!running_) return;
    ObjectTable& table = compute_.Table;
    const Span span = RowsToStep();
    if (span.First == 0) {  // nothing left to move
        SetRunning(false);
        host_.MotionChanged();
        return;
    }
    for (int row = span.First; row <= span.Last; ++row) {
        TmyObject& o = table[row];
        if (!IsBoundPoint(o) || o.Shape3 == 0 || !MovesOn(table, o.Parents[1])) continue;
        o.Dirty = true;
        AdvanceDriver(table, row, false, false, random_);
        o.Size = std::clamp(o.Size, -999.0f, 9999.0f);
    }
    Recompute(span.First);
    // The end of the reveal is found here, by count, never by the drawing.
    if (pointByPoint_ && ++locusStep_ >= int(table.RowVerts[size_t(span.Locus)].size())) {
        Command('f', true);
        return;
    }
    host_.Refresh();
}

}  // namespace varn3d
