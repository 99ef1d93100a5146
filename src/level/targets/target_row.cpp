/*
 * Hides the cards, then shows those whose kind has a target in a centred row.
 */
#include "level/targets/target_row.h"

#include "engine/widgets/widget.h"

namespace zestivo {

void TargetRow::show(const LevelTargets& targets, std::size_t places) {
    std::vector<Card> shown;
    for (const Card& card : cards) {
        card.object->setActive(false);
        if (targets.*card.kind == kNoTarget) {
            continue;
        }
        // With three places and four targets, the fourth card replaces the third.
        if (shown.size() == places) {
            shown.pop_back();
        }
        shown.push_back(card);
    }

    // Three cards 100 apart stand at -100, 0 and 100; a single card stands at 0.
    float x = -spacing * (static_cast<float>(shown.size()) - 1) / 2;
    for (const Card& card : shown) {
        card.object->localPosition.x = x;
        card.object->setActive(true);
        if (card.amount) {
            card.amount->text = std::to_string(targets.*card.kind);
        }
        x += spacing;
    }
}

} // namespace zestivo
