#include "DRQ/LayoutStage.h"

namespace {

using Placement = LayoutStage;

TEST_F(Placement, RootCoversASmallHostAtTheReferenceSize) {
    NewHost({800, 480});
    ASSERT_TRUE(BuildFile("<Root><GUI Key='KW_ROOT'/></Root>"));

    EXPECT_EQ(Get("").GetSize(), (SIZE{1066, 640}));
    EXPECT_FLOAT_EQ(Get("").GetScaleX(), 0.75F);
    EXPECT_FLOAT_EQ(Get("").GetScaleY(), 0.75F);
}

}  // namespace
