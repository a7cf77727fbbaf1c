// The fixture of the layout and widget tests.
#pragma once

#include <gtest/gtest.h>

#include "DRQ/LayoutScene.h"

class LayoutStage : public testing::Test, public support::LayoutScene {};
