// Tests of the tolerance Eps: its initial value, SetPrecision, the scoped guard and its
// independence between threads.
#include "geometry/tolerance.h"

#include <gtest/gtest.h>

#include <thread>

namespace varn3d {
namespace {

TEST(Tolerance, IsZeroFollowsEps) {
    struct Case {
        const char* name;
        // The initial cases put the cut-off between 1e-9 and 1e-8, with 1e-8 itself not counted as
        // zero; the 1e-4 cases show the cut-off follows SetPrecision.
        float precision;  // 0: the initial Eps
        double s;
        bool zero;
    };
    const Case cases[] = {
        {"initial, 1e-9", 0, 1e-9, true},         {"initial, -1e-9", 0, -1e-9, true},
        {"initial, 1e-8 itself", 0, 1e-8, false}, {"initial, 5e-5", 0, 5e-5, false},
        {"1e-4, 5e-5", 1e-4f, 5e-5, true},        {"1e-4, -5e-5", 1e-4f, -5e-5, true},
        {"1e-4, 2e-4", 1e-4f, 2e-4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own guard, so a precision set in one case is undone before the next,
        // and the check after the loop confirms the initial value is back.
        const EpsGuard restore(Eps());
        if (c.precision > 0) SetPrecision(c.precision);
        EXPECT_EQ(IsZero(c.s), c.zero);
    }
    EXPECT_EQ(Eps(), kInitialEps);
}

TEST(Tolerance, SetPrecisionStoresTheFloat) {
    const EpsGuard restore(Eps());
    SetPrecision(1e-4f);
    // SetPrecision takes a float, so Eps holds the float 1e-4f widened to double rather than the
    // double 1e-4.
    EXPECT_EQ(Eps(), static_cast<double>(1e-4f));
}

TEST(Tolerance, GuardsRestoreThePreviousValueWhenNested) {
    {
        const EpsGuard outer(1e-4);
        {
            const EpsGuard inner(1e-5);
            EXPECT_EQ(Eps(), 1e-5);
            EXPECT_TRUE(IsZero(5e-6));
        }
        EXPECT_EQ(Eps(), 1e-4);
    }
    EXPECT_EQ(Eps(), kInitialEps);
}

TEST(Tolerance, EpsBelongsToTheThread) {
    const EpsGuard here(1e-3);
    double seenThere = 0;
    // The new thread sees the initial Eps although a guard is active here, so each thread has its
    // own tolerance.
    std::thread([&] { seenThere = Eps(); }).join();
    EXPECT_EQ(seenThere, kInitialEps);
    EXPECT_EQ(Eps(), 1e-3);
}

TEST(Tolerance, IsTinyIgnoresEps) {
    struct Case {
        double eps, s;
        bool tiny;
    };
    // IsTiny keeps a fixed cut-off between 9e-6 and 1e-5 whatever Eps is: with Eps 1e-3, 5e-4 is
    // still not tiny, and with Eps 1e-9, 9e-6 is still tiny; both signs are checked.
    const Case cases[] = {{kInitialEps, 9e-6, true},
                          {kInitialEps, 1e-5, false},
                          {1e-3, 5e-4, false},
                          {1e-9, 9e-6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Eps " << c.eps << ", s " << c.s);
        const EpsGuard tolerance(c.eps);
        EXPECT_EQ(IsTiny(c.s), c.tiny);
        EXPECT_EQ(IsTiny(-c.s), c.tiny);
    }
}

}  // namespace
}  // namespace varn3d
