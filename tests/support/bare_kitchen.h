#pragma once

#include <gmock/gmock.h>

#include "common/tags.h"
#include "common/tutorial_gate.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "dishline/bins/trash_bin.h"
#include "engine/display/camera.h"
#include "engine/display/renderers.h"
#include "engine/input/collider.h"
#include "engine/scene/scenes.h"
#include "level/customers/customer_controller.h"
#include "support/engine_test.h"

namespace zestivo {

namespace prefs = SharedPreferences;

/// A tutorial that shows whichever step it is asked for.
class ObedientTutorial final : public TutorialGate {
public:
    using TutorialGate::TutorialGate;

    /// The stations then no longer bring up its walk-through.
    bool isComplete = false;

    void ShowTut(int step) override {
        isTutorialActive = true;
        tutorialID = step;
    }
    void ShowThisTutorial(int step) override {
        if (!isComplete) {
            ShowTut(step);
        }
    }
    void DisableAll() override { isTutorialActive = isMainDressing1Tut = isMainDressing2Tut = false; }
};

/// A bare kitchen with real customers, in which a test stands the stations that it needs.
class BareKitchen : public EngineTest {
protected:
    static constexpr Vec3 kNowhere{7, -1, 0};

    /// Begins a new run with nothing stored, at a level that uses every station.
    void openKitchen(int restaurant) {
        engine.reset();
        store.values.clear();
        speaker.looping.clear();
        restart();
        GameData::InitCookingTimers();
        prefs::SelectedRestaurant.set(isRestaurant(restaurant) ? restaurant : kBurgerRestaurant);
        prefs::SelectedLevelOrg.set(GameData::unlockSideOrderAtLevel);
        tutorial = sceneRoot().addChild("Tutorial").add<ObedientTutorial>(restaurant);
        nextSeatX_ = -5;
    }

    /// A customer who is still `stepsAway` units from the next free seat.
    Handle<CustomerController> addCustomer(std::string_view order, float stepsAway = 0) {
        const Vec3 seat{std::exchange(nextSeatX_, nextSeatX_ + 3), 2, 0.2f};
        const Handle<Object> object = build("Customer", [&](Object& customer) {
            customer.setTag(tags::kCustomer);
            customer.localPosition = seat - Vec3(stepsAway, 0, 0);
            customer.add<CustomerController>().destination = seat;
        });
        const Handle<CustomerController> customer = object->get<CustomerController>();
        customer->setOrder(order);
        step();
        return customer;
    }

    static void makeTappable(Object& object, Vec3 at, std::string_view sprite = "plain") {
        object.localPosition = at;
        object.add<SpriteRenderer>(loadSprite(sprite));
        object.add<Collider>(Vec2(1));
    }

    static const std::string& lookOf(const Object& object) {
        return object.get<SpriteRenderer>()->sprite.path();
    }

    /// Returns where it stands.
    Vec3 addBin(int member = kNoRestaurant) {
        return build("Bin",
                     [&](Object& bin) {
                         makeTappable(bin, {-8, 0, 0});
                         bin.setTag(tags::kTrashBin);
                         bin.add<TrashBin>(member).deleteSfx = bin.add<AudioSource>(loadSound("bin"));
                     })
            ->position();
    }

    void drag(const Object& from, Vec3 to) {
        pressAt(screenPointOf(from));
        dragTo(worldToScreen(to));
        release();
    }

    Handle<ObedientTutorial> tutorial;

private:
    float nextSeatX_ = 0;
};

} // namespace zestivo
