/*
 * Reads the keys, strings and integers of a flat property list without a full XML parser.
 * ManipulateXMLString cuts the text at opening tags, gathers keys and values in two lists and
 * pairs them by position, so each key needs a string or integer of its own. Nesting is not
 * tracked, and entities stay as written. The number parsers then turn the looked-up texts into
 * ints.
 */
#include "data/remote/plist.h"

#include <algorithm>
#include <charconv>

namespace zestivo {
namespace {

constexpr auto kNowhere = std::string_view::npos;

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != kNowhere;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == kNowhere ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Keeps empty parts.
std::vector<std::string_view> split(std::string_view text,
                                    std::initializer_list<std::string_view> separators) {
    // The parts are views into the text, so it must outlive them. A separator must not be empty,
    // or the scan would never advance. Splitting "1,,2" at commas gives "1", an empty part and
    // "2".
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto beginsHere = [&](std::string_view separator) {
            return text.substr(at).starts_with(separator);
        };
        const auto* separator = std::ranges::find_if(separators, beginsHere);
        if (separator == separators.end()) {
            ++at;
            continue;
        }
        parts.push_back(text.substr(begin, at - begin));
        at += separator->size();
        begin = at;
    }
    parts.push_back(text.substr(begin));
    return parts;
}

std::string withoutTag(std::string_view element, std::string_view tag) {
    std::string rest;
    for (const std::string_view part : split(element, {tag})) {
        // Whatever stands on either side of the tag is joined, then trimmed: "KU_1</key>" and a
        // line break leave "KU_1".
        rest += part;
    }
    return std::string(trimmed(rest));
}

std::optional<std::string> valueIn(std::string_view element) {
    const std::string_view closingTag = contains(element, "</string>") ? "</string>" : "</integer>";
    if (!contains(element, closingTag)) {
        return {};
    }
    // The last value is followed by the tags that close the document, so it is cut at the first
    // closing tag: "5</integer></dict></plist>" gives "5".
    if (contains(element, "</dict>")) {
        return std::string(trimmed(element.substr(0, element.find("</"))));
    }
    return withoutTag(element, closingTag);
}

} // namespace

PlistDictionary ManipulateXMLString(std::string_view xmlFile) {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    for (const std::string_view element : split(xmlFile, {"<key>", "<string>", "<integer>"})) {
        // The header before the first key has none of the closing tags looked for, so it adds to
        // neither list.
        if (contains(element, "</key>")) {
            keys.push_back(withoutTag(element, "</key>"));
        }
        if (std::optional<std::string> value = valueIn(element)) {
            values.push_back(std::move(*value));
        }
    }

    PlistDictionary dictionary;
    for (std::size_t index = 0; index < std::min(keys.size(), values.size()); ++index) {
        // Empty values were kept until now to hold their place in the pairing; dropping them
        // earlier would shift every later value to the wrong key.
        if (!values[index].empty()) {
            // When a key is repeated, its first non-empty value stays.
            dictionary.try_emplace(std::move(keys[index]), std::move(values[index]));
        }
    }
    return dictionary;
}

std::optional<std::string_view> valueOf(const PlistDictionary& dictionary, std::string_view key) {
    const auto found = dictionary.find(key);
    if (found == dictionary.end()) {
        return {};
    }
    // The view points into the dictionary and must not outlive it.
    return found->second;
}

std::optional<int> parseInteger(std::string_view text) {
    text = trimmed(text);
    // from_chars takes no leading plus, so "+7" is stripped to "7". "+-7" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12a" is refused, as are an empty text and a number too
    // large for an int.
    if (error != std::errc() || stop != end) {
        return {};
    }
    return number;
}

std::optional<std::vector<int>> SplitStringtoint(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string_view part : split(text, {","})) {
        const std::optional<int> number = parseInteger(part);
        // One bad part refuses the whole list: "10, 20" is read, but "10,,20" and "10," are not.
        if (!number) {
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace zestivo
