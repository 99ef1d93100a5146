/*
 * Measures how near carried plates and ingredients are to the bin, and keeps the answer in one
 * flag that can also tint it. A row of kBins sets the reach, when the tagged objects are collected
 * and whether the tint applies. The code that ends a drag asks noticeDrop, which reads and clears
 * the flag; the sound and wobble come from a separate call to swallow.
 */
#include "dishline/bins/trash_bin.h"

#include "common/audio/audio_controller.h"
#include "common/audio/sfx_player.h"
#include "common/tags.h"
#include "engine/display/renderers.h"
#include "engine/motion/tween.h"
#include "engine/scene/search.h"

namespace zestivo {

/// How one restaurant's bin differs from the others.
struct BinRules {
    /// When it looks for the things that can be carried to it.
    enum class Search { OnWaking, InFirstFrame, EveryFrame };

    int restaurant;
    float reach = 1;
    Search search = Search::InFirstFrame;
    bool darkensWhenNear = true;
};

namespace {

using enum BinRules::Search;

// Fields left out take the defaults of BinRules, so restaurant 0 has a reach of 1, searches in its
// first frame and darkens.
constexpr BinRules kBins[] = {
    {.restaurant = kNoRestaurant, .reach = 2, .search = EveryFrame},
    {.restaurant = 0},
    {.restaurant = 1, .search = EveryFrame},
    {.restaurant = 2, .search = OnWaking},
    {.restaurant = 3, .search = OnWaking},
    {.restaurant = 4, .search = OnWaking, .darkensWhenNear = false},
    {.restaurant = 5, .search = OnWaking, .darkensWhenNear = false},
    {.restaurant = 6},
    {.restaurant = 7},
    {.restaurant = 8},
};

constexpr Color kNearTint = Color::grey(0.5f);
constexpr Vec3 kWobbleDegrees{0, 0, 14};
constexpr float kWobbleSeconds = 0.7f;

} // namespace

TrashBin::TrashBin(int restaurant) : rules_(rowOf(kBins, restaurant)) {}

Handle<TrashBin> TrashBin::find() {
    const Handle<Object> bin = findTagged(tags::kTrashBin);
    return bin ? bin->get<TrashBin>() : nullptr;
}

bool TrashBin::noticeDrop() {
    const Handle<TrashBin> bin = find();
    // Reading clears the flag, so a second call gets false until onFrame has measured something in
    // reach again. Without a bin the answer is also false.
    return bin && std::exchange(bin->isCloseEnoughToTrashbin, false);
}

void TrashBin::swallow() {
    playDeleteSfx();
    wobble();
}

void TrashBin::playDeleteSfx() {
    if (deleteSfx) {
        AudioController::PlayEffect(*deleteSfx);
    }
}

void TrashBin::wobble() {
    punchRotation(object(), kWobbleDegrees, kWobbleSeconds);
}

void TrashBin::playSfx(Sound clip) {
    SfxPlayer::playOn(*object().get<AudioSource>(), clip);
}

void TrashBin::onWake() {
    if (rules_.search == OnWaking) {
        searchCarried();
    }
}

void TrashBin::onFirstFrame() {
    if (rules_.search == InFirstFrame) {
        searchCarried();
    }
}

void TrashBin::onFrame() {
    if (rules_.search == EveryFrame) {
        searchCarried();
    }
    checkDistanceTo(plates_);
    // Ingredients come second and overwrite the result for plates: with a reach of 1, a plate at
    // 0.5 and an ingredient at 3 leave the flag false.
    checkDistanceTo(ingredients_);
    if (const Handle<Renderer> renderer = object().get<Renderer>(); renderer && rules_.darkensWhenNear) {
        renderer->color = isCloseEnoughToTrashbin ? kNearTint : Color{};
    }
}

// Replaces both lists. A bin that searches just once does not notice objects tagged later.
void TrashBin::searchCarried() {
    plates_ = findAllTagged(tags::kCarriedPlate);
    ingredients_ = findAllTagged(tags::kIngredient);
}

void TrashBin::checkDistanceTo(const std::vector<Handle<Object>>& carried) {
    for (const Handle<Object>& item : carried) {
        if (item) {
            // The comparison is strict, so an item exactly at the reach counts as outside.
            isCloseEnoughToTrashbin = distance(object().position(), item->position()) < rules_.reach;
        }
    }
}

} // namespace zestivo
