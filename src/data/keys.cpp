/*
 * Reads and writes typed values in the preference store. Reads check the stored value's kind or
 * range and pass through reportIfStored when they fall back, while numeric writes are clamped
 * first, so a value written here reads back as valid unless its range has gaps. Flags and switches
 * share readText and differ only in the words they store.
 */
#include "data/keys.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/system/preferences.h"

namespace zestivo {
namespace {

using preferences::Kind;

RunLocal<std::set<std::string, std::less<>>> reportedKeys;

/// Many keys are read every frame, so each is reported once.
void reportIfStored(std::string_view name) {
    // A missing key is the ordinary case before the first write, so it is not logged.
    if (preferences::kindOf(name) != Kind::Missing && !reportedKeys->contains(name)) {
        reportedKeys->emplace(name);
        logError("The value stored under \"{}\" makes no sense; its default is used", name);
    }
}

std::string_view readText(std::string_view name, std::string_view fallback) {
    if (preferences::kindOf(name) == Kind::Text) {
        return preferences::getText(name);
    }
    reportIfStored(name);
    return fallback;
}

std::string_view flagText(bool value) {
    return value ? "true" : "false";
}

std::string_view switchText(bool value) {
    return value ? "YES" : "NO";
}

} // namespace

int IntKey::get(int fallback) const {
    // As the store's fallback, this fails the range check below for any range that starts above
    // the lowest int.
    constexpr int kBelowEveryRange = std::numeric_limits<int>::min();
    const int value = preferences::getInt(name, kBelowEveryRange);
    if (value >= range.lowest && value <= range.highest && (!range.admits || range.admits(value))) {
        return value;
    }
    reportIfStored(name);
    return fallback;
}

void IntKey::set(int value) const {
    preferences::setInt(name, std::clamp(value, range.lowest, range.highest));
}

int IntKey::add(int amount) const {
    // Added in 64 bits because an int could overflow before the clamp: 999,999,999 plus
    // 2,000,000,000 is 2,999,999,999, which the default range cuts to 999,999,999.
    const std::int64_t sum = std::int64_t{get()} + amount;
    const int value = static_cast<int>(std::clamp<std::int64_t>(sum, range.lowest, range.highest));
    set(value);
    return value;
}

float FloatKey::get(float fallback) const {
    // NaN fails both comparisons, so it leads to the fallback whatever the range is.
    const float value = preferences::getFloat(name, std::nanf(""));
    if (value >= lowest && value <= highest) {
        return value;
    }
    reportIfStored(name);
    return fallback;
}

void FloatKey::set(float value) const {
    // Clamping would let NaN through, so the default is stored in its place.
    preferences::setFloat(name, std::isnan(value) ? byDefault : std::clamp(value, lowest, highest));
}

std::string_view TextKey::get(std::string_view fallback) const {
    return readText(name, fallback);
}

void TextKey::set(std::string_view value) const {
    preferences::setText(name, value);
}

bool FlagKey::get(bool fallback) const {
    return readText(name, flagText(fallback)) == flagText(true);
}

bool FlagKey::isStoredFalse() const {
    return readText(name, {}) == flagText(false);
}

void FlagKey::set(bool value) const {
    preferences::setText(name, flagText(value));
}

bool FlagKey::setOnce() const {
    // Read before the write, which would hide the earlier state; a second call therefore returns
    // false.
    const bool wasDown = !get();
    set(true);
    return wasDown;
}

bool SwitchKey::get() const {
    return readText(name, {}) == switchText(true);
}

bool SwitchKey::isStoredNo() const {
    return readText(name, {}) == switchText(false);
}

void SwitchKey::set(bool value) const {
    preferences::setText(name, switchText(value));
}

} // namespace zestivo
