/*
 * Exercises stored preferences and web requests against a test store, device and network. A setter
 * changes the value in memory, and the next step hands the frame's changes to the store as one
 * commit. The tests therefore check both what the game reads back and what the store has recorded.
 */
#include "engine/system/preferences.h"
#include "support/engine_test.h"

namespace zestivo {
namespace {

using SystemTest = EngineTest;

TEST_F(SystemTest, TheChangesOfAFrameAreStoredTogetherAndTheSameValueIsNoChange) {
    preferences::setInt("coins", 5);
    preferences::setText("bought", "true");
    EXPECT_TRUE(store.commits.empty());
    step();
    preferences::setInt("coins", 5);
    step();
    // Two steps but one commit: coins was already 5 in the second frame, so nothing was left to
    // store.
    ASSERT_EQ(store.commits.size(), 1u);
    EXPECT_EQ(store.commits[0].written.size(), 2u);

    // No step follows before the restart, so this 0 is lost and the committed 5 comes back.
    preferences::setInt("coins", 0);
    restart();
    EXPECT_EQ(preferences::getInt("coins"), 5);
    // A stored text read as a number gives the caller's default.
    EXPECT_EQ(preferences::getInt("bought", -1), -1);

    preferences::deleteAll();
    preferences::setFloat("volume", 0.5f);
    // No step has passed since the two changes, so quitting itself has to store them.
    engine->quit();
    EXPECT_EQ(store.values, (decltype(store.values){{"volume", 0.5f}}));
    EXPECT_TRUE(store.commits.back().syncsToDisk);
}

TEST_F(SystemTest, OnAFullDiskTheGameRunsFromMemorySaysSoOnceAndSavesLater) {
    store.isFull = true;
    preferences::setInt("coins", 7);
    wait(20);
    EXPECT_EQ(preferences::getInt("coins"), 7);
    EXPECT_TRUE(takeNotice());
    EXPECT_FALSE(takeNotice());

    store.isFull = false;
    // The failed value stays pending and is written without being set again.
    wait(6);
    EXPECT_EQ(store.values.at("coins"), PreferenceValue(7));
}

TEST_F(SystemTest, OnlyWebAddressesAreFetchedOrOpenedAndAnAbandonedRequestIsCancelled) {
    for (const std::string address :
         {"", "file:///etc/passwd", "javascript:1", "-http://x", "http://x\n--flag"}) {
        const WebRequest refused(address, 1);
        openAddress(address);
        EXPECT_TRUE(refused.isDone() && !refused.succeeded()) << address;
    }
    EXPECT_TRUE(device.openedAddresses.empty());

    network.answers["HTTPS://host/index"] = {.status = 200, .body = "answer"};
    const WebRequest answered("HTTPS://host/index", 1);
    // Destroyed before any answer, which must also take it off the network's list.
    std::make_unique<WebRequest>("http://host/silent", 1).reset();
    step();
    EXPECT_EQ(answered.response().body, "answer");
    EXPECT_TRUE(network.underWay.empty());
}

} // namespace
} // namespace zestivo
