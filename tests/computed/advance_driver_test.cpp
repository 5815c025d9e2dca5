// The driver step run as sequences: cyclic, bounded, back and forth, to the end, at random,
// with a speed or limits taken from other objects, and the scan of a plane's area.
#include "computed/advance_driver.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "geometry/vectors.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;

// Hands out the numbers it was given, then zeros.
class ScriptedRandom : public SeededRandom {
  public:
    // Seed does nothing, so a seeding call leaves the scripted values in place.
    explicit ScriptedRandom(std::deque<int> values) : values_(std::move(values)) {}
    void Seed(int64_t) override {}
    // Records every bound asked for, in call order, before answering; the tests compare Bounds to
    // see how the driver scales its draws.
    int Below(int bound) override {
        Bounds.push_back(bound);
        if (values_.empty()) return 0;
        const int v = values_.front();
        values_.pop_front();
        return v;
    }
    std::vector<int> Bounds;

  private:
    std::deque<int> values_;
};

// A two-point line as host and a point bound to it through Parents[1]; each test steps the point
// and reads its fields back.
struct Driven {
    ObjectTable table;
    ScriptedRandom random{{}};
    int host = AddObject(table, Kind::Line, LineSub::TwoPoint);
    int point = AddObject(table, Kind::Point, PointSub::Bound, {0, host});

    TmyObject& P() { return table[point]; }
    // Size is the driven value, Shape3 the step, RuleY.x and RuleY.z the lower and upper ends; the
    // cases show a bounded run stopping when it comes back to Angle.
    void Set(double size, double step, double angle, double lo = 0, double hi = 1) {
        P().Size = float(size);
        P().Shape3 = float(step);
        P().Angle = float(angle);
        P().RuleY.x = float(lo);
        P().RuleY.z = float(hi);
    }
    // Returns what AdvanceDriver returns, which is false once a run has ended.
    bool Step(bool bounded, bool stopAtEnd) {
        return AdvanceDriver(table, point, bounded, stopAtEnd, random);
    }
};

// One run of steps from a freshly built Driven; values lists the Size expected after each call,
// compared within 1e-5.
struct SequenceCase {
    const char* name;
    double size, step, angle;
    bool returnMode, bounded, stopAtEnd;
    std::vector<double> values;  // after each step
    int endsAt;                  // the step (0-based) that returns false; -1 none
};

// Traced: in the cyclic case 0.95 + 0.1 = 1.05 passes the upper end 1 and wraps by the width 1 to
// 0.05; in the bounded case 0.3 climbs 0.55, 0.8, is held at 1, goes to 0, steps to 0.25 and then
// stops on its Angle 0.3 instead of reaching 0.5.
TEST(AdvanceDriver, OneDimensionalSequences) {
    // In both back and forth runs any value above 1 is followed by 1 - 0.3 = 0.7, while at the
    // lower end the value is held at 0 before it turns; from exactly 1 an unbounded run goes to 0
    // rather than to 1.5, and a negative step from 0 wraps to 0.75 in one call.
    const SequenceCase cases[] = {
        {"cyclic wraps by the width", 0.95, 0.1, 0, false, false, false, {0.05, 0.15, 0.25}, -1},
        {"bounded lands on its start",
         0.3,
         0.25,
         0.3,
         false,
         true,
         false,
         {0.55, 0.8, 1, 0, 0.25, 0.3},
         5},
        {"back and forth turns at the ends",
         0.9,
         0.3,
         0,
         true,
         false,
         false,
         {1.2, 0.7, 0.4, 0.1, 0, 0.3, 0.6, 0.9, 1.2},
         -1},
        {"bounded back and forth ends at its start",
         0.5,
         0.3,
         0.5,
         true,
         true,
         false,
         {0.8, 1.1, 0.7, 0.4, 0.1, 0, 0.3, 0.5},
         7},
        {"negative step wraps and steps at once",
         0,
         -0.25,
         0,
         false,
         false,
         false,
         {0.75, 0.5},
         -1},
        {"to the upper end", 0, 0.25, 0, false, true, true, {0.25, 0.5, 0.75, 1}, 3},
        {"unbounded wraps without a step", 0, 0.5, 0.25, false, false, false, {0.5, 1, 0}, -1},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Driven per case, so no field or random state carries over between cases.
        Driven d;
        d.Set(c.size, c.step, c.angle);
        // Return selects the back and forth mode; Set leaves it untouched.
        d.P().Return = c.returnMode;
        for (size_t i = 0; i < c.values.size(); ++i) {
            const bool running = d.Step(c.bounded, c.stopAtEnd);
            EXPECT_NEAR(d.P().Size, c.values[i], 1e-5) << "step " << i;
            // Only the step numbered endsAt may return false; every other step must report a
            // running driver.
            EXPECT_EQ(running, int(i) != c.endsAt) << "step " << i;
        }
    }
}

TEST(AdvanceDriver, SpeedAndLimitsFromOtherObjects) {
    Driven d;
    const int speed = AddObject(d.table, Kind::Calculation, CalculationSub::Parameter);
    const int lo = AddObject(d.table, Kind::Calculation, CalculationSub::Parameter);
    const int hi = AddObject(d.table, Kind::Calculation, CalculationSub::Parameter);
    // The speed object sits in slot 0, the host in slot 1 and the limit objects in slots 3 and 4;
    // slot 2 is left empty.
    const int point = AddObject(d.table, Kind::Point, PointSub::Bound, {speed, d.host, 0, lo, hi});
    d.point = point;
    // Set zeroes Shape3, so any step the driver uses must come from the speed object.
    d.Set(0.5, 0, 0, 0, 10);
    d.table[lo].Size = 0.25f;
    d.table[hi].Size = 1;
    d.table[speed].Size = -0.5f;
    d.Step(false, false);
    EXPECT_NEAR(d.P().Shape3, -0.5, 1e-6);  // the sign comes with the speed
    EXPECT_NEAR(d.P().Size, 10, 1e-6) << "0 is below the value in slot 3: wrapped by the "
                                         "width of the stored range, 10";
    d.table[speed].Size = 0.4f;
    // 0.9 + 0.4 = 1.3 passes the linked upper limit 1, not the stored one 10.
    d.Set(0.9, 0, 0, 0, 10);
    d.Step(true, false);
    EXPECT_NEAR(d.P().Size, 1, 1e-6) << "bounded: clamped to the value in slot 4";
}

// Random mode draws an integer below a thousand times the range width and adds a thousandth of it
// to the lower end: the bound is (3 - 1) * 1000 = 2000, so 250 gives 1.25 and 700 gives 1.7.
TEST(AdvanceDriver, RandomDrawsAndNeverEnds) {
    Driven d;
    d.random = ScriptedRandom({250, 700});
    d.Set(0, 0.1, 0, 1, 3);
    d.P().Rand = true;
    EXPECT_TRUE(d.Step(true, false));
    EXPECT_NEAR(d.P().Size, 1.25, 1e-6);
    // Even with stopAtEnd set, a random step still reports running.
    EXPECT_TRUE(d.Step(true, true));
    EXPECT_NEAR(d.P().Size, 1.7, 1e-6);
    EXPECT_EQ(d.random.Bounds, (std::vector<int>{2000, 2000}));

    // On a circle without Mask the point also takes a random radius.
    Driven onCircle;
    // A circle host of Size 2 adds a second draw below 2 * 1000 = 2000 whose thousandth lands in
    // Angle, 1500 giving 1.5, while the first draw, below 6.5 * 1000, sets Size to 0.1.
    onCircle.table[onCircle.host].Kind = Kind::Circle;
    onCircle.table[onCircle.host].Size = 2;
    onCircle.random = ScriptedRandom({100, 1500});
    onCircle.Set(0, 0.1, 0, 0, 6.5);
    onCircle.P().Rand = true;
    onCircle.Step(false, false);
    EXPECT_NEAR(onCircle.P().Size, 0.1, 1e-6);
    EXPECT_NEAR(onCircle.P().Angle, 1.5, 1e-6);
    EXPECT_EQ(onCircle.random.Bounds, (std::vector<int>{6500, 2000}));
}

TEST(AdvanceDriver, LeavesOtherRowsAlone) {
    Driven d;
    d.table[d.host].Size = 3;
    d.table[d.host].Shape3 = 1;
    // The host is a line, not a bound point: the call returns true and leaves its Size unchanged
    // despite its step of 1.
    EXPECT_TRUE(AdvanceDriver(d.table, d.host, true, true, d.random));
    EXPECT_EQ(d.table[d.host].Size, 3);
    EXPECT_TRUE(AdvanceDriver(d.table, 5, true, true, d.random));  // a reserved row
}

// A 2 x 1 rectangle in the xy plane; its first edge V1 -> V2 runs along x.
struct Scanned {
    ObjectTable table;
    ScriptedRandom random{{}};
    int plane = AddObject(table, Kind::Plane, PlaneSub::Polygon);
    int point = AddObject(table, Kind::Point, PointSub::Bound, {0, plane});
    Scanned() {
        table.RowVerts[plane] = {MakeVec(0, 1, 0), MakeVec(0, 0, 0), MakeVec(2, 0, 0),
                                 MakeVec(2, 1, 0)};
        // 0.25 is the step for both scan coordinates.
        table[point].Shape3 = 0.25f;
    }
};

TEST(AdvanceDriver, PlaneScanRunsARaster) {
    Scanned s;
    TmyObject& o = s.table[s.point];
    std::vector<std::pair<float, float>> visited;
    int steps = 0;
    bool running = true;
    // The cap of 100 stops the loop even if the driver never reports the end; visited holds the
    // scan coordinates before each call.
    while (running && steps < 100) {
        visited.emplace_back(o.ScanU, o.ScanV);
        running = AdvanceDriver(s.table, s.point, false, false, s.random);
        ++steps;
    }
    EXPECT_EQ(steps, 24) << "5 rows of 5 positions, ended on reaching the far corner";
    ASSERT_GE(visited.size(), 7u);
    // U and V each take 0, 0.25, 0.5, 0.75, 1: V runs up first at fixed U, then U steps and V
    // restarts at 0.
    const std::vector<std::pair<float, float>> start = {
        {0, 0}, {0, 0.25f}, {0, 0.5f}, {0, 0.75f}, {0, 1}, {0.25f, 0}, {0.25f, 0.25f}};
    EXPECT_EQ(std::vector(visited.begin(), visited.begin() + 7), start);
    // Starting again from the far corner restarts the raster at its beginning.
    EXPECT_TRUE(AdvanceDriver(s.table, s.point, false, false, s.random));
    EXPECT_EQ(o.ScanU, 0);
    EXPECT_EQ(o.ScanV, 0);
}

TEST(AdvanceDriver, PlaneScanPlacesAndReturns) {
    Scanned s;
    TmyObject& o = s.table[s.point];
    // U of 0.5 along the first edge, of length 2 from (0,0,0) to (2,0,0), gives Size 1.
    o.ScanU = 0.5f;
    o.ScanV = 0.25f;
    AdvanceDriver(s.table, s.point, false, false, s.random);
    EXPECT_NEAR(o.Size, 1, 1e-6) << "along the first edge";
    EXPECT_NEAR(o.Angle, 0.75, 1e-6) << "across it";

    // From the far corner (1, 1) the return mode turns the scan back, so V drops one step, 1 -
    // 0.25 = 0.75, and Reversing is set.
    o.Return = true;
    o.ScanU = 1;
    o.ScanV = 1;
    AdvanceDriver(s.table, s.point, false, false, s.random);
    EXPECT_TRUE(o.Reversing);
    EXPECT_EQ(o.ScanV, 0.75f);

    o.Mask = true;  // stepped in one coordinate instead
    o.Return = false;
    o.Size = 0;
    // With Mask the point steps like a one-dimensional driver: Size 0 plus the step 0.25, under
    // the upper end 1 set here.
    o.RuleY.z = 1;
    AdvanceDriver(s.table, s.point, false, false, s.random);
    EXPECT_NEAR(o.Size, 0.25, 1e-6);
}

}  // namespace
}  // namespace varn3d
