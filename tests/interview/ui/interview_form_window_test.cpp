// Tests that nested engine windows restore their global.
#include "interview/ui/interview_form_window.h"

#include <gtest/gtest.h>

using namespace varek;

namespace {

// Each form puts itself into g_currentInterviewForm when built and puts the earlier value back
// when destroyed. The inner braces end the inner page first, so the pointer goes null, outer,
// inner, outer, null.
TEST(InterviewFormWindowTest, NestedEnginesRestoreTheirGlobal)
{
    struct Page : InterviewFormWindow {
        Page() : InterviewFormWindow(nullptr) {}
    };
    EXPECT_EQ(g_currentInterviewForm, nullptr);
    {
        Page outer;
        EXPECT_EQ(g_currentInterviewForm, &outer);
        {
            Page inner;
            EXPECT_EQ(g_currentInterviewForm, &inner);
        }
        EXPECT_EQ(g_currentInterviewForm, &outer);
    }
    EXPECT_EQ(g_currentInterviewForm, nullptr);
}

} // namespace
