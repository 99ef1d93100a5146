/*
 * Builds the level list whenever the popup is enabled and tears it down when it is disabled. The
 * rows have to come first, because spreadRows and setUpButtons work on the lists that addRows
 * fills. A search for a missing key is asked for through a stored flag, which onFrame picks up and
 * lowers.
 */
#include "frontend/levels/level_popup_script.h"

#include <algorithm>

#include "common/choice.h"
#include "common/popups/popup.h"
#include "data/shared_preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "frontend/levels/level_btn_script.h"
#include "progression/keys/level_progress.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

/// Later levels are shown by scrolling to the end of the list.
constexpr int kLastLevelSeenFromTop = 12;

} // namespace

void LevelPopupScript::onEnable() {
    resNum_ = Choice::selectedRestaurant;
    const Heading& heading = headings.at(Choice::selectedresIndex);
    title->text = heading.title;
    picture->sprite = heading.picture;

    // The one button beyond the levels is for finding keys, and it ends up last in levelBtns_.
    addRows(levelCountOf(resNum_) + 1);
    spreadRows();
    setUpButtons();
}

void LevelPopupScript::addRows(int buttons) {
    while (std::ssize(levelBtns_) < buttons) {
        levelLines_.push_back(btnLine.create(*scrollerView->content));
        for (const Handle<Object>& slot : levelLines_.back()->children()) {
            if (std::ssize(levelBtns_) < buttons) {
                levelBtns_.push_back(slot->get<LevelBtnScript>());
            } else {
                // Slots left over in the last row are hidden. If a row has 4 slots, 41 buttons
                // take 11 rows, and the last one hides 3.
                slot->setActive(false);
            }
        }
    }
}

void LevelPopupScript::spreadRows() {
    const float viewHeight = scrollerView->object().get<Widget>()->size.y;
    const auto rows = static_cast<float>(levelLines_.size());
    // A short list is stretched to fill the view. With 3 rows of height 100 in a view of 600, the
    // length is 600, the pitch 200, and the rows sit at -100, -300 and -500.
    scrollerView->contentLength = std::max(rows * rowHeight, viewHeight);
    scrollbar->setActive(scrollerView->contentLength > viewHeight);

    const float pitch = scrollerView->contentLength / rows;
    float y = -pitch / 2;
    for (const Handle<Object>& row : levelLines_) {
        row->localPosition.y = y;
        y -= pitch;
    }
}

void LevelPopupScript::setUpButtons() {
    int furthestOpen = 0;
    for (int level = 0; level < levelCountOf(resNum_); ++level) {
        LevelBtnScript& button = *levelBtns_[level];
        button.object().setName(std::to_string(level));
        // A level with nothing stored counts as locked, and its button keeps the look it started
        // with.
        const int status = keys::restaurantAndLevels(resNum_, level).get(kLockedLevel);
        if (status != kLockedLevel) {
            button.SetBtnState(level, status);
            // Levels are visited in rising order, so the last one that is not locked remains.
            furthestOpen = level;
        }
    }
    scrollTo(furthestOpen);

    LevelBtnScript& find = *levelBtns_.back();
    find.object().setName("FindKeysBtn");
    find.SetBtnState(LevelBtnScript::kFindKeys, kLockedLevel, keyTally(resNum_));
    Button& findButton = *find.object().get<Button>();
    findButton.onClick = callTo(*this, &LevelPopupScript::FindBtnPressed);
    findButton.pressSound = findSound;
}

void LevelPopupScript::scrollTo(int level) {
    // The list goes to one end or the other, never between: level 12 leaves it at the top and
    // level 13 sends it to the end.
    scrollerView->setFraction(level > kLastLevelSeenFromTop ? 1 : 0);
}

void LevelPopupScript::FindBtnPressed() {
    keys::FindKeyPressed.set(true);
}

void LevelPopupScript::onFrame() {
    // The key-info popup and the tutorial raise the flag too, once they have opened the list.
    if (keys::FindKeyPressed.get()) {
        // Lowered before the search, so that one request is answered once and not in each frame.
        keys::FindKeyPressed.set(false);
        FindMissingKey();
    }
}

void LevelPopupScript::FindMissingKey() {
    const std::vector<int> missingKeyLevels = levelsMissingTheirKey(resNum_);
    if (!missingKeyLevels.empty()) {
        scrollTo(missingKeyLevels.front());
        levelBtns_[missingKeyLevels.front()]->ShowRays();
    }
}

void LevelPopupScript::CloseBtnClicked() {
    closePopupOf(*this);
}

void LevelPopupScript::onDisable() {
    for (const Handle<Object>& row : levelLines_) {
        // The row may already have been destroyed, so its handle is checked first.
        if (row) {
            row->destroy();
        }
    }
    levelLines_.clear();
    // addRows creates rows only until this list is long enough, so leftovers would leave the next
    // opening short of rows.
    levelBtns_.clear();
}

} // namespace zestivo
