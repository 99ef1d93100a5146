/*
 * Builds the row of target cards in two variants that differ only in the group's name and in the
 * component that drives it. Each row gets a card for every kind of target in kCards, and the
 * TargetRow component receives them with the field each one stands for. A level uses only a few of
 * them, so choosing, placing and filling the cards is up to that component.
 */
#include "scenes/level/target_row.h"

#include <array>

#include "level/targets/target_row.h"
#include "scenes/kit/widgets.h"

namespace zestivo {
namespace {

struct CardLook {
    const char* name;
    // The field of LevelTargets that this card stands for. The row can read the target through it
    // without a branch for each kind.
    int LevelTargets::*kind;
    const char* icon;
    const char* caption;
    // Whether the card shows a number. Without one, the caption gets the room of two lines, which
    // is why those captions contain a line break.
    bool hasAmount = false;
};

constexpr std::array<CardLook, 7> kCards{{
    {.name = "Coins",
     .kind = &LevelTargets::coins,
     .icon = "icons/coin",
     .caption = "Earn coins",
     .hasAmount = true},
    {.name = "NLC", .kind = &LevelTargets::nlc, .icon = "icons/no-loss", .caption = "Lose no\ncustomer"},
    {.name = "Likes",
     .kind = &LevelTargets::likes,
     .icon = "icons/like",
     .caption = "Collect likes",
     .hasAmount = true},
    {.name = "Trash",
     .kind = &LevelTargets::trash,
     .icon = "icons/no-trash",
     .caption = "Throw no\nfood away"},
    {.name = "Burn", .kind = &LevelTargets::burn, .icon = "icons/no-burn", .caption = "Let no\nfood burn"},
    {.name = "Time",
     .kind = &LevelTargets::time,
     .icon = "icons/clock",
     .caption = "Seconds",
     .hasAmount = true},
    {.name = "Dishes",
     .kind = &LevelTargets::dishes,
     .icon = "icons/dish",
     .caption = "Serve dishes",
     .hasAmount = true},
}};

constexpr Vec2 kCardSize{124, 124};
constexpr float kCardGap = 14;

Object& addCards(TargetRow& row) {
    // The distance between the centres of neighbours: 124 + 14 = 138. Three cards then take 3 *
    // 124 + 2 * 14 = 400 units.
    row.spacing = kCardSize.x + kCardGap;
    for (const CardLook& face : kCards) {
        // All the cards start on the same spot, the row's centre.
        Object& card = addSliced(row.object(), face.name, look::kCard, Vec2(0), kCardSize).object();
        addIcon(card, "Icon", face.icon, {0, 24}, 60);
        // Stays empty for a card without a number, so it must be checked before use.
        Handle<Text> amount;
        if (face.hasAmount) {
            amount = addText(card, "Amount", "", {0, -20}, {108, 34}, look::label(27));
            addText(card, "Caption", face.caption, {0, -44}, {110, 22}, look::body(17));
        } else {
            addText(card, "Caption", face.caption, {0, -32}, {110, 48}, look::body(18));
        }
        row.cards.push_back({.kind = face.kind, .object = card, .amount = amount});
    }
    return row.object();
}

} // namespace

Object& addTargetRow(Object& parent, Vec2 at) {
    return addCards(addGroup(parent, "Targets", at).add<SetTargetImage>());
}

Object& addPlayedTargetRow(Object& parent, Vec2 at) {
    return addCards(addGroup(parent, "InGameUI", at).add<MainGameTarget>());
}

} // namespace zestivo
