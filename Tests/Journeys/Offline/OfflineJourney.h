// A player in front of the real app, with no network and no settings.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "Lobby/ISceneFlow.h"
#include "Player/TableMoves.h"

class OfflineJourney : public testing::Test {
protected:
    void TearDown() override {
        if (!player) return;
        EXPECT_THAT(player->MissingNames(), testing::IsEmpty());
        if (HasFailure() && !player->HasEnded()) {
            player->Photograph(std::string("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name());
        }
    }

    void SitDown(long seed = 1) {
        player.emplace(support::TestAppOptions{.seed = seed});
        support::GoToOfflineTable(*player);
    }

    // Up to the user's first turn with cards to play.
    void StartPlaying(long seed = 1) {
        SitDown(seed);
        player->Tap("KW_BTN_START_GAME");
        support::PlayUntil(*player, "a turn to play", [&] { return support::MustPlay(*player); });
        player->Settle();
    }

    bool Heard(const std::string& file) const {
        return std::ranges::any_of(player->sounds,
                                   [&](const auto& sound) { return sound.file.find(file) != file.npos; });
    }

    std::optional<support::Player> player;
};
