/*
 * Builds the prompt that asks for a rating, with an arch of five stars that spring up one after
 * another. The stars' tracks go into the popup frame before the stars exist and find them by path,
 * so both sides take their names from one function. The two buttons report to an SBRPopup on the
 * root.
 */
#include "scenes/services/rating_popup.h"

#include <fmt/core.h>

#include <cmath>

#include "data/settings.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/popup_frame.h"
#include "services/rating/sbr_popup.h"

namespace zestivo {
namespace {

constexpr int kStars = 5;
constexpr float kStarSpacing = 84;
constexpr float kFirstStarAt = 0.3f;
constexpr float kSecondsBetweenStars = 0.12f;
constexpr float kStarSpringSeconds = 0.3f;

std::string starName(int star) {
    return fmt::format("Star{}", star + 1);
}

// Star 0 starts at 0.3 s and star 4 at 0.3 + 4 * 0.12 = 0.78 s, so the last one is in place at
// 1.08 s. The "Bg/" prefix is the panel's path from the popup's root.
std::vector<Track> starsSpringingUp() {
    std::vector<Track> tracks;
    for (int star = 0; star < kStars; ++star) {
        const float time = kFirstStarAt + static_cast<float>(star) * kSecondsBetweenStars;
        tracks.push_back({"Bg/" + starName(star),
                          Property::Scale,
                          {{time, 0}, {time + kStarSpringSeconds, 1, Ease::Back}}});
    }
    return tracks;
}

/// In an arch, largest in the middle.
void addStars(Object& panel) {
    for (int star = 0; star < kStars; ++star) {
        // Runs from -2 to 2. The whole-number division gives a true middle only while the number
        // of stars is odd.
        const auto fromMiddle = static_cast<float>(star - kStars / 2);
        // The height falls with the square of the distance: 76 in the middle, 70 beside it and 52
        // at the ends.
        const Vec2 at{fromMiddle * kStarSpacing, 76 - 6 * fromMiddle * fromMiddle};
        Object& place = addGroup(panel, starName(star), at);
        place.turn(-9 * fromMiddle);
        // The size drops from 98 to 87 to 76 towards the ends. The icon sways inside the group,
        // which carries the tilt and the springing.
        addSway(addIcon(place, "Star", "ui/star", Vec2(0), 98 - 11 * std::abs(fromMiddle)).object(), 4);
    }
}

} // namespace

void buildRatingPopup(Object& root) {
    SBRPopup& popup = root.add<SBRPopup>();
    popup.starsAmount = kStars;
    Object& panel =
        buildPopup(root, {.title = "Having fun?", .size = {540, 396}, .tracks = starsSpringingUp()});
    addStars(panel);

    // Without a store page the prompt promises no link, and a yes only stops it from coming back.
    const bool hasStorePage = !settings().storePageUrl().empty();
    addText(panel, "Message",
            hasStorePage
                ? "If you enjoy cooking with us, please leave a rating. It is the best tip a kitchen can get!"
                : "The whole family hopes that you enjoy cooking with us. Are we a five-star kitchen?",
            {0, -66}, {420, 120}, look::body(27));
    addButton(panel, "Later", {.text = "Later", .slice = look::kGoldButton}, popupFoot(panel, -112),
              callTo(popup, &SBRPopup::LaterBtnClicked));
    addButton(panel, "Rate", {.text = hasStorePage ? "Rate us" : "Love it!", .icon = "icons/star"},
              popupFoot(panel, 112), callTo(popup, &SBRPopup::OnRateUsPressed));
}

} // namespace zestivo
