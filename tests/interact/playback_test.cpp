// Control buttons and the scene motion run on the manual clock: intervals, animation
// modes, movements arriving exactly, hide/show rounds, series, stopping and page links.
#include "interact/playback.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "computed/kind_routines.h"
#include "computed/seeded_random.h"
#include "geometry/recompute.h"
#include "geometry/vectors.h"
#include "interact/manual_clock.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;

// Records the page links and opened links instead of acting on them, so the tests can check what a
// click asked for.
class RecordingHost : public PlaybackHost {
  public:
    void QueuePageLink(int page, int pressId) override { Links.emplace_back(page, pressId); }
    void OpenButtonLink(int row) override { Opened.push_back(row); }
    std::vector<std::pair<int, int>> Links;
    std::vector<int> Opened;
};

// Members are built in declaration order, so play is made after everything it takes. The clock
// fires only when a test advances it, so each run of ticks happens inside AdvanceTo.
struct Stage {
    Document doc;
    ComputeContext compute{doc.Table, StandardKindRoutines()};
    ManualClock clock;
    SplitMixRandom random;
    RecordingHost host;
    Playback play{doc, compute, clock, random, host};

    Stage() {
        // Each timer fire reaches Tick with the key it was started under; without this hook,
        // advancing the clock would step nothing.
        clock.OnFire([this](int key) { play.Tick(key); });
    }
    ObjectTable& table() { return doc.Table; }
    TmyObject& operator[](int row) { return doc.Table[row]; }

    // A free point at (x, y, z).
    int Point(double x, double y, double z) {
        const int row = AddObject(table(), Kind::Point, PointSub::Free);
        table()[row].Pos = MakeVec(x, y, z);
        return row;
    }
    // A segment from the origin along x, `length` long.
    int Segment(double length) {
        // Adds two free points, then the line between them, so a segment uses three rows.
        return AddObject(table(), Kind::Line, LineSub::TwoPoint,
                         {Point(0, 0, 0), Point(length, 0, 0)});
    }
    // A point on `host` at `size`, stepping by `step` over [0, 1].
    int Bound(int host, double size, double step) {
        // Slot 0 is left as 0 and the host goes in slot 1. Size is the starting value, Shape3 the
        // step, and RuleY (0,0,1) the range [0, 1].
        const int row = AddObject(table(), Kind::Point, PointSub::Bound, {0, host});
        TmyObject& o = table()[row];
        o.Size = float(size);
        o.Shape3 = float(step);
        o.RuleY = MakeVec(0, 0, 1);
        return row;
    }
    int Parameter(double value) {
        const int row = AddObject(table(), Kind::Calculation, CalculationSub::Parameter);
        table()[row].Size = float(value);
        // RuleY (0,0,10) gives the parameter the range 0..10.
        table()[row].RuleY = MakeVec(0, 0, 10);
        return row;
    }
    // The default style of 50 gives TickInterval(50) = 20 ms per tick. Angle 0.1 is the step the
    // movement tests rely on. The caption starts as "Hide".
    int Button(int32_t subKind, std::initializer_list<int> list, int style = 50) {
        const int row = AddObject(table(), Kind::Button, subKind, list);
        table()[row].Style = style;
        table()[row].Angle = 0.1f;
        table()[row].Tag = "Hide";
        return row;
    }
    // Every row is marked dirty and the page recomputed, so positions exist before any press.
    void Ready() {
        for (int row = kFirstObjectRow; row <= table().LastRow; ++row) table()[row].Dirty = true;
        RecomputePage(compute);
    }
    // A click is a press followed by a release on the same row.
    void Click(int row) {
        play.Press(row);
        play.Release(row);
    }
};

// The interval is 1000 / style milliseconds in whole numbers, never below 10. So 50 gives 20 and 3
// gives 333. 200 would give 5 and 1000 would give 1, and both are raised to 10, as are 0 and
// negatives.
TEST(TickInterval, TicksPerSecondGiveAnIntervalOfTenMillisecondsAtLeast) {
    const std::pair<int, int> cases[] = {{0, 10},  {-5, 10},  {50, 20},
                                         {3, 333}, {200, 10}, {1000, 10}};
    for (const auto& [style, interval] : cases) EXPECT_EQ(TickInterval(style), interval) << style;
}

// Timers repeat at their interval. When several are due at the same time they fire in the order
// they were started, so at 20 ms key 1 fires before key 2 even though key 2 has the shorter
// interval.
TEST(ManualClock, FiresInTimeOrderAndTiesInStartOrder) {
    ManualClock clock;
    std::vector<std::pair<int64_t, int>> fired;
    clock.OnFire([&](int key) { fired.emplace_back(clock.Now(), key); });
    clock.StartTimer(1, 20);
    clock.StartTimer(2, 10);
    clock.StartTimer(3, 20);
    clock.AdvanceTo(40);
    const std::vector<std::pair<int64_t, int>> expected = {{10, 2}, {20, 1}, {20, 2}, {20, 3},
                                                           {30, 2}, {40, 1}, {40, 2}, {40, 3}};
    EXPECT_EQ(fired, expected);
}

// A timer stopped from inside its own callback never fires again, even with the clock advanced
// well past it.
TEST(ManualClock, ATickThatStopsItsTimerIsTheLast) {
    ManualClock clock;
    int ticks = 0;
    clock.OnFire([&](int key) {
        if (++ticks == 2) clock.StopTimer(key);
    });
    clock.StartTimer(7, 10);
    clock.AdvanceTo(100);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(clock.TimerRunning(7));
}

// A point on [0, 1] stepping 0.25 from 0.3 comes back to 0.3 after six ticks of 20 ms.
TEST(Animation, OneLoopStopsOnItsStartValueAndRepeatingRunsOn) {
    struct Case {
        bool oneLoop;
        int64_t ms;
        float size;
        bool running;
    };
    // Each tick is 20 ms, so 60 ms is three ticks, 120 ms is six and 140 ms is seven. Three steps
    // of 0.25 from 0.3 reach the top, 1.0. At the sixth tick both modes are back at 0.3, and only
    // the repeating one goes on to 0.55.
    const Case cases[] = {{true, 60, 1.0f, true},
                          {true, 120, 0.3f, false},
                          {true, 400, 0.3f, false},
                          {false, 120, 0.3f, true},
                          {false, 140, 0.55f, true}};
    for (const Case& c : cases) {
        Stage s;
        const int point = s.Bound(s.Segment(10), 0.3, 0.25);
        const int button = s.Button(ButtonSub::Animation, {point});
        // Sected set means one loop.
        s[button].Sected = c.oneLoop;
        s.Ready();
        s.Click(button);
        s.clock.AdvanceTo(c.ms);
        EXPECT_FLOAT_EQ(s[point].Size, c.size) << c.oneLoop << " " << c.ms;
        EXPECT_EQ(s[button].Return, c.running) << c.oneLoop << " " << c.ms;
        EXPECT_EQ(s.clock.TimerRunning(s[button].Id), c.running) << c.oneLoop << " " << c.ms;
    }
}

// Shadow makes the entries run one after another. The second stays at 0.5 until the first has come
// back to its start. At 100 ms BaseRow reads 1 because the second entry is the one running, and by
// 1000 ms the second has finished its own loop and the button has stopped.
TEST(Animation, InSequenceTheSecondEntryWaitsForTheFirst) {
    Stage s;
    const int segment = s.Segment(10);
    const int first = s.Bound(segment, 0.5, 0.25);
    const int second = s.Bound(segment, 0.5, 0.25);
    const int button = s.Button(ButtonSub::Animation, {first, second});
    s[button].Shadow = true;
    s[button].Sected = true;
    s.Ready();
    s.Click(button);
    s.clock.AdvanceTo(40);  // the first runs 0.75, 1
    EXPECT_FLOAT_EQ(s[first].Size, 1.0f);
    EXPECT_FLOAT_EQ(s[second].Size, 0.5f);
    s.clock.AdvanceTo(100);  // 0 (wrapped), 0.25, 0.5: its loop is done
    EXPECT_FLOAT_EQ(s[first].Size, 0.5f);
    EXPECT_FLOAT_EQ(s[second].Size, 0.5f);
    EXPECT_EQ(s[button].BaseRow, 1);
    s.clock.AdvanceTo(120);
    EXPECT_FLOAT_EQ(s[second].Size, 0.75f);
    s.clock.AdvanceTo(1000);
    EXPECT_FLOAT_EQ(s[second].Size, 0.5f);
    EXPECT_FALSE(s[button].Return);
}

// Without Shadow every entry steps on each tick. After two ticks a is 0→0.2 by 0.1 and b is
// 0.5→0.9 by 0.2. On the 10-long segment, 0.9 puts b at x = 9.
TEST(Animation, TogetherEveryEntryStepsEachTick) {
    Stage s;
    const int segment = s.Segment(10);
    const int a = s.Bound(segment, 0.0, 0.1);
    const int b = s.Bound(segment, 0.5, 0.2);
    const int button = s.Button(ButtonSub::Animation, {a, b});
    s.Ready();
    s.Click(button);
    s.clock.AdvanceTo(40);
    EXPECT_FLOAT_EQ(s[a].Size, 0.2f);
    EXPECT_FLOAT_EQ(s[b].Size, 0.9f);
    EXPECT_NEAR(s[b].Pos.x, 9.0, 1e-5);  // the points follow their values
}

TEST(Animation, TheStartValueIsKeptOutsideTheRecord) {
    Stage s;
    const int point = s.Bound(s.Segment(10), 0.3, 0.25);
    // Angle is set to 0.7 before the run; it must be unchanged after the loop, while Size returns
    // to its start value 0.3.
    s[point].Angle = 0.7f;  // what the host reads it as stays
    const int button = s.Button(ButtonSub::Animation, {point});
    s[button].Sected = true;
    s.Ready();
    s.Click(button);
    s.clock.AdvanceTo(1000);
    EXPECT_FLOAT_EQ(s[point].Size, 0.3f);
    EXPECT_FLOAT_EQ(s[point].Angle, 0.7f);
}

// The second press at 60 ms comes after three ticks of 0.1, so the point stays at 0.3 and no tick
// runs after it.
TEST(Animation, PressingAgainStopsWhereItIs) {
    Stage s;
    const int point = s.Bound(s.Segment(10), 0.0, 0.1);
    const int button = s.Button(ButtonSub::Animation, {point});
    s.Ready();
    s.Click(button);
    s.clock.AdvanceTo(60);
    s.Click(button);
    s.clock.AdvanceTo(200);
    EXPECT_NEAR(s[point].Size, 0.3, 1e-6);
    EXPECT_FALSE(s[button].Return);
    EXPECT_FALSE(s.clock.TimerRunning(s[button].Id));
}

// Of 25 entries only the first 24 step: index 23 moves to 0.1, while index 24 stays at 0 and
// TraceSlot stops at 23. Pressing a button with no entries starts neither Return nor a timer.
TEST(Animation, OnlyTheFirstTwentyFourEntriesRunAndAnEmptyListIgnoresThePress) {
    Stage s;
    const int segment = s.Segment(10);
    std::vector<int> points;
    for (int i = 0; i < 25; ++i) points.push_back(s.Bound(segment, 0.0, 0.1));
    const int button = AddObject(s.table(), Kind::Button, ButtonSub::Animation);
    // The parents are filled slot by slot to give the button 25 entries.
    for (int i = 0; i < 25; ++i) s[button].Parents[size_t(i)] = points[size_t(i)];
    s[button].Style = 50;
    const int empty = s.Button(ButtonSub::Animation, {});
    s.Ready();
    s.Click(button);
    s.Click(empty);
    s.clock.AdvanceTo(20);
    EXPECT_FLOAT_EQ(s[points[23]].Size, 0.1f);
    EXPECT_FLOAT_EQ(s[points[24]].Size, 0.0f);
    EXPECT_EQ(s[button].TraceSlot, 23);
    EXPECT_FALSE(s[empty].Return);
    EXPECT_FALSE(s.clock.TimerRunning(s[empty].Id));
}

TEST(Animation, AStoredLastEntryOutsideTheListStartsFromTheFirst) {
    Stage s;
    const int point = s.Bound(s.Segment(10), 0.0, 0.1);
    const int button = s.Button(ButtonSub::Animation, {point});
    s.Ready();
    s.Click(button);
    // The stored entry index and BaseRow are overwritten with values outside the list after the
    // press. The next tick must restart from entry 0 rather than read past the list.
    s[button].TraceSlot = 40;
    s[button].BaseRow = -3;
    s.clock.AdvanceTo(20);
    EXPECT_EQ(s[button].TraceSlot, 0);
    EXPECT_FLOAT_EQ(s[point].Size, 0.1f);
}

// Each mover kind is taken to its target with step 0.1 (chasing or not) and lands exactly.
TEST(Movement, EachMoverArrivesExactlyAndTheButtonStops) {
    enum class Mover { Free, Bound, Parameter };
    struct Case {
        Mover mover;
        bool chase;
        int ticks;  // to arrive
    };
    // With step 0.1 the free point covers 0.5 in 5 ticks. The bound point goes from 0.1 to the
    // foot at 0.47 in 4 ticks: 0.2, 0.3, 0.4, then 0.47. The parameter goes from 1 to 1.25 in 3
    // ticks: 1.1, 1.2, 1.25. The last step is shortened so each lands exactly on its target.
    const Case cases[] = {{Mover::Free, false, 5},      {Mover::Free, true, 5},
                          {Mover::Bound, false, 4},     {Mover::Bound, true, 4},
                          {Mover::Parameter, false, 3}, {Mover::Parameter, true, 3}};
    for (const Case& c : cases) {
        Stage s;
        int mover = 0, target = 0;
        if (c.mover == Mover::Free) {
            mover = s.Point(0, 0, 0);
            target = s.Point(0.3, 0.4, 0);  // 0.5 away
        } else if (c.mover == Mover::Bound) {
            mover = s.Bound(s.Segment(1), 0.1, 0);
            target = s.Point(0.47, 2, 0);  // off the segment, above 0.47
        } else {
            mover = s.Parameter(1);
            target = s.Parameter(1.25);
        }
        const int button = s.Button(ButtonSub::Movement, {mover, target});
        s[button].Sected = c.chase;
        s.Ready();
        s.Click(button);
        // At 20 ms per tick, the button must still be running one tick before arrival and stopped
        // at the arrival tick.
        s.clock.AdvanceTo(20 * (c.ticks - 1));
        EXPECT_TRUE(s[button].Return) << int(c.mover) << c.chase;
        s.clock.AdvanceTo(20 * c.ticks);
        EXPECT_FALSE(s[button].Return) << int(c.mover) << c.chase;
        EXPECT_FALSE(s.clock.TimerRunning(s[button].Id));
        if (c.mover == Mover::Free) {
            EXPECT_TRUE(VecEqual(s[mover].Pos, s[target].Pos));
        } else if (c.mover == Mover::Bound) {
            EXPECT_NEAR(s[mover].Pos.x, 0.47, 1e-6);
        } else {
            EXPECT_EQ(s[mover].Size, 1.25f);
        }
    }
}

// A point on the triangle (0,0) (1,0) (0,1) heads for the foot of a point above it in
// steps of 0.1; with Shadow a target beyond the long edge is met on that edge.
TEST(Movement, APointOnAPlaneReachesTheFootOfItsTarget) {
    // The target (0.5, 1.5) has its foot outside the triangle. With Shadow on the mover, the point
    // ends at (0, 1), on the long edge x + y = 1. The check that it moved more than 0.1 shows it
    // really travelled rather than starting at the foot.
    const struct {
        bool keepInside;
        double x, y;          // the target, 5 above the plane
        double footX, footY;  // where the point ends
    } cases[] = {{false, 0.3, 0.4, 0.3, 0.4}, {true, 0.3, 0.4, 0.3, 0.4}, {true, 0.5, 1.5, 0, 1}};
    for (const auto& c : cases) {
        Stage s;
        const int plane = AddObject(s.table(), Kind::Plane, PlaneSub::ThreePoint,
                                    {s.Point(0, 0, 0), s.Point(1, 0, 0), s.Point(0, 1, 0)});
        const int mover = s.Bound(plane, 0, 0);
        s[mover].Shadow = c.keepInside;
        const int target = s.Point(c.x, c.y, 5);
        const int button = s.Button(ButtonSub::Movement, {mover, target});
        s.Ready();
        const TPos start = s[mover].Pos;
        s.Click(button);
        s.clock.AdvanceTo(2000);
        EXPECT_FALSE(s[button].Return) << c.x << " " << c.y;
        EXPECT_NEAR(s[mover].Pos.x, c.footX, 1e-5) << c.x << " " << c.y;
        EXPECT_NEAR(s[mover].Pos.y, c.footY, 1e-5) << c.x << " " << c.y;
        EXPECT_NEAR(s[mover].Pos.z, 0, 1e-5);
        EXPECT_GT(VecDist(start, s[mover].Pos), 0.1);
    }
}

// With the step -0.25, each step is 0.25 and the pairs take turns. Over three ticks a moves on the
// first and third (0.5) and b on the second (0.25). Once both reach 1 the button stops.
TEST(Movement, TogetherThePairsTakeTurnsAndANegativeStepCountsByItsSize) {
    Stage s;
    const int a = s.Parameter(0), b = s.Parameter(0);
    const int ta = s.Parameter(1), tb = s.Parameter(1);
    const int button = s.Button(ButtonSub::Movement, {a, ta, b, tb});
    s[button].Angle = -0.25f;
    s.Ready();
    s.Click(button);
    s.clock.AdvanceTo(60);
    EXPECT_FLOAT_EQ(s[a].Size, 0.5f);
    EXPECT_FLOAT_EQ(s[b].Size, 0.25f);
    s.clock.AdvanceTo(1000);
    EXPECT_FLOAT_EQ(s[a].Size, 1.0f);
    EXPECT_FLOAT_EQ(s[b].Size, 1.0f);
    EXPECT_FALSE(s[button].Return);
}

// With a mover but no target, the first pair is not complete, so the press starts neither Return
// nor a timer.
TEST(Movement, WithoutACompleteFirstPairThePressIsIgnored) {
    Stage s;
    const int a = s.Parameter(0);
    const int button = s.Button(ButtonSub::Movement, {a});
    s.Ready();
    s.Click(button);
    EXPECT_FALSE(s[button].Return);
    EXPECT_FALSE(s.clock.TimerRunning(s[button].Id));
}

// Three entries; each row is one click: what shows afterwards and the caption.
TEST(HideShow, RoundsSwitchTheirEntriesAndRewriteTheCaption) {
    struct Case {
        bool mask, shadow, sected;
        std::vector<std::string> shown;  // after each click: "1" per visible entry
        std::vector<std::string> captions;
    };
    // All three entries start shown. With no flags each click switches all of them and the
    // caption. With Mask each click changes one entry: 011, 001, 000, 100. With Shadow, Sected
    // keeps all shown and its absence keeps all hidden, and the caption stays "Hide".
    const Case cases[] = {
        {false, false, false, {"000", "111", "000"}, {"Show", "Hide", "Show"}},
        {true, false, false, {"011", "001", "000", "100"}, {"Hide", "Hide", "Show", "Show"}},
        {false, true, true, {"111", "111"}, {"Hide", "Hide"}},
        {false, true, false, {"000", "000"}, {"Hide", "Hide"}},
    };
    for (const Case& c : cases) {
        Stage s;
        const int e0 = s.Point(0, 0, 0), e1 = s.Point(1, 0, 0), e2 = s.Point(2, 0, 0);
        const int button = s.Button(ButtonSub::HideShow, {e0, e1, e2});
        s[button].Mask = c.mask;
        s[button].Shadow = c.shadow;
        s[button].Sected = c.sected;
        s.Ready();
        for (size_t i = 0; i < c.shown.size(); ++i) {
            s.Click(button);
            std::string shown;
            // ObjShow[0] is the visibility flag each string is built from.
            for (const int e : {e0, e1, e2}) shown += s[e].ObjShow[0] ? '1' : '0';
            EXPECT_EQ(shown, c.shown[i]) << c.mask << c.shadow << c.sected << " click " << i;
            EXPECT_EQ(s[button].Tag, c.captions[i]) << c.mask << c.shadow << c.sected << " " << i;
            // Hide/show acts inside the click, so the button is never left running.
            EXPECT_FALSE(s[button].Return);
        }
    }
}

TEST(HideShow, CaptionsChangeInEveryScriptAndLetterCase) {
    // The caption word is swapped in each script, and an upper-case "HIDE" still becomes "Show"
    // while the rest of the caption is kept.
    const std::pair<std::string, std::string> hidden[] = {
        {"隐藏图形", "显示图形"}, {"隱藏", "顯示"}, {"HIDE all", "Show all"}};
    for (const auto& [caption, after] : hidden) {
        Stage s;
        const int button = s.Button(ButtonSub::HideShow, {s.Point(0, 0, 0)});
        s[button].Tag = caption;
        s.Ready();
        s.Click(button);
        EXPECT_EQ(s[button].Tag, after);
    }
}

// With Shadow the series runs its entries one after another. The animation starts on the press,
// and the hide/show waits until the animation's five ticks end at 100 ms. The series itself keeps
// running at 1000 ms and has stopped by 2000 ms.
TEST(Series, InSequenceAnAnimationRunsToItsEndThenTheHideShowEndsTheSeries) {
    Stage s;
    const int point = s.Bound(s.Segment(10), 0.5, 0.25);
    const int hidden = s.Point(1, 1, 1);
    const int animation = s.Button(ButtonSub::Animation, {point});
    s[animation].Sected = true;  // four ticks: 0.75, 1, 0, 0.25, 0.5
    const int hide = s.Button(ButtonSub::HideShow, {hidden});
    const int series = s.Button(ButtonSub::Series, {animation, hide});
    s[series].Shadow = true;
    s.Ready();
    s.Click(series);
    EXPECT_TRUE(s[animation].Return);
    EXPECT_TRUE(s[hidden].ObjShow[0]);
    s.clock.AdvanceTo(1000);  // the animation ended at 100 ms
    EXPECT_FALSE(s[animation].Return);
    EXPECT_FALSE(s[hidden].ObjShow[0]);
    EXPECT_TRUE(s[series].Return);
    s.clock.AdvanceTo(2000);
    EXPECT_FALSE(s[series].Return);
    EXPECT_FALSE(s.clock.TimerRunning(s[series].Id));
}

// The inner series and the link are skipped, but the animation in the same list is pressed.
// Pointing the inner series back at the outer one forms a cycle, and the press still returns.
// Clicking the outer series again stops the animation it started.
TEST(Series, NeverPressesASeriesOrALinkAndStoppingStopsItsEntries) {
    Stage s;
    const int point = s.Bound(s.Segment(10), 0.0, 0.1);
    const int animation = s.Button(ButtonSub::Animation, {point});
    const int link = s.Button(ButtonSub::Link, {});
    const int inner = s.Button(ButtonSub::Series, {animation});
    const int outer = s.Button(ButtonSub::Series, {inner, link, animation});
    s[inner].Parents[1] = outer;  // a cycle
    s.Ready();
    s.Click(outer);
    EXPECT_FALSE(s[inner].Return);
    EXPECT_TRUE(s.host.Links.empty());
    EXPECT_TRUE(s[animation].Return);
    s.Click(outer);
    EXPECT_FALSE(s[animation].Return);
    EXPECT_FALSE(s.clock.TimerRunning(s[animation].Id));
}

TEST(Stopping, StopAllTwiceLeavesEverythingIdle) {
    Stage s;
    const int segment = s.Segment(10);
    const int point = s.Bound(segment, 0.0, 0.1);
    const int moving = s.Bound(segment, 0.0, 0.1);
    const int running = s.Button(ButtonSub::Animation, {point});
    const int idle = s.Button(ButtonSub::Animation, {point});
    s.Ready();
    s.Click(running);
    // Starts the scene motion with the same command the SceneMotion tests use, so StopAll has a
    // motion to stop as well as a button.
    s.play.Motion().Command('e', false);
    s.clock.AdvanceTo(20);
    // The second round runs StopAll with nothing left running, and it must leave the same idle
    // state.
    for (int round = 0; round < 2; ++round) {
        s.play.StopAll();
        EXPECT_FALSE(s[running].Return) << round;
        EXPECT_FALSE(s[idle].Return) << round;
        EXPECT_FALSE(s.play.Motion().Running()) << round;
        for (const int key : {s[running].Id, s[idle].Id, kMotionTimerKey})
            EXPECT_FALSE(s.clock.TimerRunning(key)) << round << " " << key;
    }
    // Nothing moves the point after the stop: its value at the stop is still its value 180 ms
    // later.
    const float reached = s[moving].Size;
    s.clock.AdvanceTo(200);
    EXPECT_EQ(s[moving].Size, reached);
}

// A button deleted, or made idle behind the engine's back (relinking clears Return): its
// next tick moves nothing and ends its timer.
TEST(Stopping, ATickForAGoneOrIdleButtonStopsItsTimer) {
    // Each change leaves the timer running, so it is the next tick that must notice the change,
    // move nothing and end the timer.
    const std::pair<const char*, void (*)(TmyObject&)> cases[] = {
        {"deleted", [](TmyObject& b) { b.DelTag = 1; }},
        {"idle", [](TmyObject& b) { b.Return = false; }},
        {"no longer a button", [](TmyObject& b) { b.Kind = Kind::Text; }},
    };
    for (const auto& [name, change] : cases) {
        Stage s;
        const int point = s.Bound(s.Segment(10), 0.0, 0.1);
        const int button = s.Button(ButtonSub::Animation, {point});
        s.Ready();
        s.Click(button);
        change(s[button]);
        s.clock.AdvanceTo(100);
        EXPECT_FLOAT_EQ(s[point].Size, 0.0f) << name;
        EXPECT_FALSE(s.clock.TimerRunning(s[button].Id)) << name;
    }
}

// A paused button keeps Return and its fires step nothing. The second Pause resumes it, and the
// single fire at 120 ms moves the point from 0 to 0.1.
TEST(Stopping, PauseHoldsTheTimerAndKeepsTheButtonRunning) {
    Stage s;
    const int point = s.Bound(s.Segment(10), 0.0, 0.1);
    const int button = s.Button(ButtonSub::Animation, {point});
    s.Ready();
    s.Click(button);
    s.play.Pause(button);
    s.clock.AdvanceTo(100);
    EXPECT_TRUE(s[button].Return);
    EXPECT_TRUE(s.play.Paused(button));
    EXPECT_FLOAT_EQ(s[point].Size, 0.0f);
    s.play.Pause(button);
    s.clock.AdvanceTo(120);
    EXPECT_FLOAT_EQ(s[point].Size, 0.1f);
}

TEST(Links, APageLinkIsQueuedAndPressesTheNamedButtonOnArrival) {
    Stage s;
    const int link = s.Button(ButtonSub::Link, {});
    ASSERT_TRUE(NewPage(s.doc));
    const int point = s.Bound(s.Segment(10), 0.0, 0.1);
    const int target = s.Button(ButtonSub::Animation, {point});
    const int targetId = s[target].Id;
    const int number = s.doc.Pages[1].Number;
    ASSERT_TRUE(SwitchPage(s.doc, 0));
    // Style holds the target page's Number and TraceLen holds the Id of the button to press on
    // arrival.
    s[link].Style = number;
    s[link].TraceLen = targetId;
    s.Ready();
    // The click only queues the link: the page is switched by the test, and the press happens in
    // ArriveByLink, found by the button's Id.
    s.Click(link);
    ASSERT_EQ(s.host.Links.size(), 1u);
    EXPECT_EQ(s.doc.CurrentPage, 0);  // nothing switched inside the click
    EXPECT_EQ(s.host.Links[0], std::make_pair(1, targetId));
    ASSERT_TRUE(SwitchPage(s.doc, 1));
    s.Ready();
    s.play.ArriveByLink(targetId);
    EXPECT_TRUE(s[target].Return);
    s.clock.AdvanceTo(20);
    EXPECT_FLOAT_EQ(s[point].Size, 0.1f);
}

// A link to its own page and one to a page Number that does not exist queue nothing. A link with
// Shadow is handed to the host by its row instead.
TEST(Links, LinksToNoOtherPageDoNothingAndHyperlinksGoToTheHost) {
    Stage s;
    const int self = s.Button(ButtonSub::Link, {});
    s[self].Style = s.doc.Pages[0].Number;
    const int missing = s.Button(ButtonSub::Link, {});
    s[missing].Style = 99;
    const int web = s.Button(ButtonSub::Link, {});
    s[web].Shadow = true;
    s.Ready();
    for (const int row : {self, missing, web}) s.Click(row);
    EXPECT_TRUE(s.host.Links.empty());
    EXPECT_EQ(s.host.Opened, std::vector<int>{web});
}

TEST(AutoStart, StartsAnimationMovementAndSeriesButtonsOnly) {
    Stage s;
    const int point = s.Bound(s.Segment(10), 0.0, 0.1);
    const int hidden = s.Point(0, 0, 0);
    const int animation = s.Button(ButtonSub::Animation, {point});
    const int hide = s.Button(ButtonSub::HideShow, {hidden});
    s.Ready();
    // Row 999 is in the list, and only the animation starts. The hide/show is not pressed, so its
    // entry stays shown.
    s.play.AutoStart({animation, hide, 999});
    EXPECT_TRUE(s[animation].Return);
    EXPECT_FALSE(s[hide].Return);
    EXPECT_TRUE(s[hidden].ObjShow[0]);
}

// Scene motion ticks every 10 ms and moves only bound points with a non-zero step. The first tick
// takes 0.95 + 0.1 = 1.05, which wraps by the range width 1 to 0.05, and by 30 ms it is at 0.25.
// Giving the same command again stops the timer.
TEST(SceneMotion, StepsBoundPointsWithASpeedEveryTenMilliseconds) {
    Stage s;
    const int segment = s.Segment(10);
    const int moving = s.Bound(segment, 0.95, 0.1);
    const int still = s.Bound(segment, 0.5, 0);
    s.Ready();
    s.play.Motion().Command('e', false);
    s.clock.AdvanceTo(10);
    EXPECT_NEAR(s[moving].Size, 0.05, 1e-6);  // wrapped by the width of its range
    s.clock.AdvanceTo(30);
    EXPECT_NEAR(s[moving].Size, 0.25, 1e-6);
    EXPECT_FLOAT_EQ(s[still].Size, 0.5f);
    s.play.Motion().Command('e', false);
    EXPECT_FALSE(s.clock.TimerRunning(kMotionTimerKey));
}

// When no point has a step, the first tick finds nothing to move and ends the motion.
TEST(SceneMotion, WithNothingToMoveItStopsAtItsFirstTick) {
    Stage s;
    s.Bound(s.Segment(10), 0.5, 0);
    s.Ready();
    s.play.Motion().Command('e', false);
    EXPECT_TRUE(s.play.Motion().Running());
    s.clock.AdvanceTo(10);
    EXPECT_FALSE(s.play.Motion().Running());
    EXPECT_FALSE(s.clock.TimerRunning(kMotionTimerKey));
}

// The reveal ends by the count of the locus's samples, found in the tick, and leaves the
// whole locus computed again.
TEST(SceneMotion, PointByPointEndsWhenEverySampleIsShown) {
    // The locus traces the midpoint of the driver and row 11 as the driver runs. The 'd' command
    // resets the driver to the start of its range and reveals one sample per 10 ms tick. Pausing
    // holds the step; after resuming, the next tick ends the reveal.
    Stage s;
    const int segment = s.Segment(10);
    const int driver = s.Bound(segment, 0.5, 0.1);
    const int traced = AddObject(s.table(), Kind::Point, PointSub::Midpoint, {driver, 11});
    const int locus = AddObject(s.table(), Kind::Locus, 1, {traced, driver});
    s.Ready();
    const int samples = int(s.table().RowVerts[size_t(locus)].size());
    ASSERT_GT(samples, 2);
    s.play.Motion().Command('d', false);
    EXPECT_FLOAT_EQ(s[driver].Size, 0.0f);  // back to the start of its range
    s.clock.AdvanceTo(10 * (samples - 1));
    EXPECT_EQ(s.play.Motion().LocusStep(), samples - 1);
    EXPECT_TRUE(s.play.Motion().PointByPoint());
    s.play.Motion().Command('d', false);  // pause
    s.clock.AdvanceTo(10 * (samples + 20));
    EXPECT_EQ(s.play.Motion().LocusStep(), samples - 1);
    s.play.Motion().Command('d', false);  // and on
    s.clock.AdvanceTo(10 * (samples + 21));
    EXPECT_FALSE(s.play.Motion().PointByPoint());
    EXPECT_FALSE(s.play.Motion().Running());
    EXPECT_FALSE(s.clock.TimerRunning(kMotionTimerKey));
    // After the reveal ends the locus holds its full sample count again.
    EXPECT_EQ(int(s.table().RowVerts[size_t(locus)].size()), samples);
}

}  // namespace
}  // namespace varn3d
