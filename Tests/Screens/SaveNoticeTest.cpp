#include <gmock/gmock.h>

#include "Engine/System/Files.h"
#include "Screens/Base/SaveNotice.h"
#include "Support/TestJava.h"

namespace {

// At start no screen is there to stand over: the notice waits for the first, and is told once for the whole run.
TEST(SaveNotice, AFailureBeforeTheFirstScreenWaitsForItAndIsToldOnce) {
    support::TestJava java;
    engine::files::ReportFailedSave();
    save_notice::Listen();
    engine::files::ReportFailedSave();
    EXPECT_THAT(java.boxes, testing::IsEmpty());

    save_notice::ScreenIsUp();
    ASSERT_EQ(java.boxes.size(), 1U);
    EXPECT_EQ(java.boxes[0].title, save_notice::kTitle);
    EXPECT_EQ(java.boxes[0].text, save_notice::kText);
    EXPECT_THAT(java.boxes[0].buttons, testing::ElementsAre("确定"));

    java.AnswerBox(0);
    engine::files::ReportFailedSave();
    save_notice::ScreenIsUp();
    EXPECT_THAT(java.boxes, testing::IsEmpty());
}

}  // namespace
