#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace zestivo {

/// Lets a map with string keys be searched by a view, without making a string first.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

} // namespace zestivo
