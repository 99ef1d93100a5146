/*
 * Fills the popup from one id that indexes the titles, the booster table and the sprites alike;
 * at() throws on an id that is out of range.
 */
#include "progression/boosters/boosters_info_script.h"

#include "common/popups/popup.h"
#include "engine/widgets/widget.h"
#include "progression/boosters/booster_table.h"

namespace zestivo {

void BoostersInfoScript::ShowBoosterInfo(int boosterId) {
    title->text = boostersTitles.at(boosterId);
    BoosterInfoText->text = kBoosters.at(boosterId).info;
    BoosterImage->sprite = boostersSprites.at(boosterId);
}

void BoostersInfoScript::OkButtonPressed() {
    closePopupOf(*this);
}

} // namespace zestivo
