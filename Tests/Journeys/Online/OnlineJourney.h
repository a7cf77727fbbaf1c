// A player in front of the real app, and the test peer behind it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "Lobby/ISceneFlow.h"
#include "Peer/TestPeer.h"
#include "Player/TableMoves.h"

class OnlineJourney : public testing::Test {
protected:
    // The peer must have had nothing to complain of, and the game must have found all that it looked for.
    void TearDown() override;

    void Launch(support::TestAppOptions options = {});
    // Up to a main menu with the announcement out of the way.
    void Start(support::TestAppOptions options = {});

    // Waits for a system box with this in its title or text, and answers it.
    void AnswerBox(const std::string& words, int button = 0);
    void WaitForRequest(const std::string& request, int times = 1);
    // Another screen opens from this one and gives way to it again.
    void ExpectMenuOrSiteTakesTouches();

    void OpenLoginPanel();
    void TypeLogin(const std::string& name, const std::string& password);
    // The site screen, once it has fetched the score.
    void ArriveAtSite();
    void LogInAsGuest();
    void LogInWithAccount();
    void TapItem(const std::string& panel, int index);
    // The store's product whose inside holds the pixel, or null.
    const GUI* ProductAt(engine::Vec2 pixel) const;
    // Whether the store's product shows the picture that the peer serves for it.
    bool ShowsProductPicture(UINT product) const;

    void ArriveAtTable();
    void SitDown();
    // The table's time passes too, except while it waits for the player.
    void WaitAtTable(const std::string& what, const std::function<bool()>& done);
    void PlayUntil(const std::string& what, const std::function<bool()>& done);
    void PlayToTheEnd();
    void PlayToFirstTurn();

    support::TestPeer peer;
    std::optional<support::Player> player;
    // How the buttons of a turn are worked; when empty, they are tapped.
    std::function<void(const std::string& key)> press;
};
