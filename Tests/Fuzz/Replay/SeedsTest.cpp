/*
 * Runs each fuzz target as an ordinary test, on its seeds whole and cut to two thirds: a whole
 * seed must be accepted, a cut one need only be survived.
 */
#include <gtest/gtest.h>

#include "Fuzz/Targets/Target.h"

namespace {

using FuzzTarget = testing::TestWithParam<std::string>;

TEST_P(FuzzTarget, TakesItsSeedsAndSurvivesThemCutShort) {
    const auto target = fuzz::MakeTarget(GetParam());
    const fuzz::Inputs seeds = target->Seeds();
    ASSERT_FALSE(seeds.empty());
    EXPECT_FALSE(target->Run(""));
    for (std::size_t index = 0; index < seeds.size(); ++index) {
        const std::string& seed = seeds[index];
        target->Run(seed.substr(0, seed.size() * 2 / 3));
        EXPECT_TRUE(target->Run(seed)) << "seed " << index + 1;
    }
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, FuzzTarget, testing::ValuesIn(fuzz::TargetNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
