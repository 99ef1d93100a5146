#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zestivo {

using PlistDictionary = std::map<std::string, std::string, std::less<>>;

/// Reads the keys, strings and integers of one flat property list, and pairs keys with values by position.
/// It decodes nothing and never fails: a key without a value, or with an empty one, is left out, and a key
/// that comes twice keeps its first value. A comment is safe only above the first key.
PlistDictionary ManipulateXMLString(std::string_view xmlFile);

std::optional<std::string_view> valueOf(const PlistDictionary& dictionary, std::string_view key);

/// A decimal number that fits an int; a sign and blanks around it are allowed.
std::optional<int> parseInteger(std::string_view text);
/// Integers separated by commas; empty unless every one of them is sound.
std::optional<std::vector<int>> SplitStringtoint(std::string_view text);

} // namespace zestivo
