// Headless contexts nest: a second one (the command line's renderer inside a process that
// already draws) hands the thread back to the first when it goes.
#include <EGL/egl.h>
#include <gtest/gtest.h>

#include "render/render_support.h"

namespace varn3d::testing {
namespace {

TEST(HeadlessContext, SecondContextHandsBackTheFirst) {
    SharedContext();
    const EGLContext first = eglGetCurrentContext();
    ASSERT_NE(first, EGL_NO_CONTEXT);
    {
        std::string error;
        const auto second = HeadlessContext::Create(16, 16, error);
        ASSERT_TRUE(second) << error;
        EXPECT_NE(eglGetCurrentContext(), first);
    }
    EXPECT_EQ(eglGetCurrentContext(), first);
}

}  // namespace
}  // namespace varn3d::testing
