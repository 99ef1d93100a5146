#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>

// Typed keys over the preference store. Reading allocates nothing. A stored value of the wrong kind or
// outside the key's range reads as the fallback, and is logged once a run.

namespace zestivo {

/// The text that a value is stored under, joined in place from words and numbers: `{"r", 5, "l", 0}`.
class KeyName {
public:
    template <class... Parts>
    constexpr KeyName(const char* first, Parts... rest) {
        append(first);
        (append(rest), ...);
    }

    constexpr operator std::string_view() const { return {letters_.data(), length_}; }

private:
    constexpr void append(std::string_view word) {
        for (const char letter : word) {
            letters_.at(length_++) = letter;
        }
    }

    constexpr void append(int number) {
        if (number < 0) {
            append("-");
        }
        appendDigits(number < 0 ? 0U - static_cast<unsigned>(number) : static_cast<unsigned>(number));
    }

    constexpr void appendDigits(unsigned number) {
        if (number >= 10) {
            appendDigits(number / 10);
        }
        letters_.at(length_++) = static_cast<char>('0' + number % 10);
    }

    std::array<char, 48> letters_{};
    std::size_t length_ = 0;
};

/// What a count must not be read or written as, although C++ would convert it.
template <class Value>
concept NotACount = std::same_as<Value, bool> || std::floating_point<Value>;

/// What a flag must not be read or written as, although C++ would convert it.
template <class Value>
concept NotAFlag = (std::is_arithmetic_v<Value> && !std::same_as<Value, bool>) || std::is_pointer_v<Value> ||
                   std::convertible_to<Value, std::string_view>;

/// Where counts and balances stop: two of them still add up inside an int.
inline constexpr int kHighestCount = 999'999'999;

/// The whole numbers that make sense under a key; by default, any count.
struct IntRange {
    int lowest = 0;
    int highest = kHighestCount;
    /// Narrows a range that has gaps.
    bool (*admits)(int value) = nullptr;
};

/// A whole number. Writes stop at the ends of the range, so a balance neither overflows nor goes below 0.
struct IntKey {
    KeyName name;
    IntRange range = {};
    int byDefault = 0;

    int get() const { return get(byDefault); }
    int get(int fallback) const;
    void set(int value) const;
    /// Returns the new value.
    int add(int amount) const;

    // A flag or a fraction is not a count.
    template <NotACount Other>
    int get(Other) const = delete;
    template <NotACount Other>
    void set(Other) const = delete;
    template <NotACount Other>
    int add(Other) const = delete;
};

/// A real number; writes stop at the ends of its range.
struct FloatKey {
    KeyName name;
    float lowest = -1e9f;
    float highest = 1e9f;
    float byDefault = 0;

    float get() const { return get(byDefault); }
    float get(float fallback) const;
    void set(float value) const;
    void add(float amount) const { set(get() + amount); }
};

/// A text. The view that a read returns lasts until the key is next written.
struct TextKey {
    KeyName name;

    std::string_view get(std::string_view fallback = {}) const;
    void set(std::string_view value) const;
};

/// Stored as "true" or "false". Any other text is false.
struct FlagKey {
    KeyName name;
    bool byDefault = false;

    bool get() const { return get(byDefault); }
    bool get(bool fallback) const;
    /// Holds the very text "false", which a flag that was never written does not.
    bool isStoredFalse() const;
    void set(bool value) const;

    // A count or a text is not a flag.
    template <NotAFlag Other>
    bool get(Other) const = delete;
    template <NotAFlag Other>
    void set(Other) const = delete;
    /// Raises the flag, and says whether it was down until now.
    bool setOnce() const;
};

/// A switch of the remote configuration, stored as "YES" or "NO". Any other text is off.
struct SwitchKey {
    KeyName name;

    bool get() const;
    /// Holds the very text "NO", which a switch that was never written does not.
    bool isStoredNo() const;
    void set(bool value) const;

    template <NotAFlag Other>
    void set(Other) const = delete;
};

/// Numbered keys. An index only becomes part of a name, so one past the end is just a key that nobody wrote.
template <class Key>
struct KeyFamily {
    int size;
    Key (*keyAt)(int index);

    constexpr Key operator[](int index) const { return keyAt(index); }
};

/// Numbered keys, one row for each restaurant number.
template <class Key>
struct KeyGrid {
    int columns;
    Key (*keyAt)(int restaurant, int column);

    constexpr Key operator()(int restaurant, int column) const { return keyAt(restaurant, column); }
};

} // namespace zestivo
