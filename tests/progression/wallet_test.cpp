/*
 * Exercises the currency balances, the purchase of boosters with gems, and the icon that flies to
 * the key counter. The first two read their results back from the balance and the booster's count,
 * while the flight is followed through object handles that turn empty once an icon is destroyed.
 */
#include "progression/wallet/wallet.h"

#include "engine/core/clock.h"
#include "progression/boosters/booster_stock.h"
#include "progression/boosters/booster_table.h"
#include "progression/wallet/key_counter.h"
#include "support/engine_test.h"

namespace zestivo {
namespace {

using wallet::Currency;
using Wallet = EngineTest;

TEST_F(Wallet, SpendsDownToNothingAndNoFurther) {
    wallet::earn(Currency::Gems, 20);
    EXPECT_FALSE(wallet::spend(Currency::Coins, 1));
    EXPECT_FALSE(wallet::spend(Currency::Gems, 21));
    EXPECT_TRUE(wallet::spend(Currency::Gems, 20));
    EXPECT_EQ(wallet::balance(Currency::Gems), 0);
}

TEST_F(Wallet, ABoosterIsBoughtOnlyWhileTheGemsPayAndTheCountCanHoldIt) {
    const Booster& booster = kBoosters.front();
    wallet::earn(Currency::Gems, booster.gems);
    // A full count must refuse the sale before any gems are taken, which the unchanged balance
    // shows.
    booster.count.set(kHighestCount);
    EXPECT_FALSE(buyBooster(booster));
    EXPECT_EQ(wallet::balance(Currency::Gems), booster.gems);

    booster.count.set(0);
    EXPECT_TRUE(buyBooster(booster));
    // The gems paid for exactly one booster, so the second purchase fails and the count stays at
    // 1.
    EXPECT_FALSE(buyBooster(booster));
    EXPECT_EQ(booster.count.get(), 1);
    EXPECT_EQ(wallet::balance(Currency::Gems), 0);
}

TEST_F(Wallet, EveryFlyingIconEndsEvenInAPauseOrWhenOvertaken) {
    const Handle<Object> window = build("Window", [](Object& object) { object.add<KeyCounter>(); });
    KeyCounter& flight = **KeyCounter::instance;
    flight.playbtn = window->addChild("Counter", {300, 400, 0});
    const auto launch = [&] {
        flight.keyImg = window->addChild("Icon");
        flight.moveTobar = true;
        flight.setEnabled(true);
        flight.SetInitialState();
        return flight.keyImg;
    };
    // With game time stopped, the flight can only progress on real time.
    setTimeScale(0);

    const Handle<Object> first = launch();
    step(5);
    // Launching again replaces keyImg in mid-flight, and the overtaken icon must not be left
    // behind.
    const Handle<Object> second = launch();
    wait(flight.lerpTime / 4);
    EXPECT_FALSE(first);
    // A quarter of lerpTime brings the icon to about 150, half of the counter's 300; at three
    // quarters it has already gone.
    EXPECT_NEAR(second->position().x, 150, 10);

    wait(flight.lerpTime / 2);
    EXPECT_FALSE(second);
    EXPECT_FALSE(flight.isEnabled());
}

} // namespace
} // namespace zestivo
