/*
 * Pins down two parsers: one turns plist text into a dictionary, the other a comma-separated value
 * into ints. The first keeps the pairs it can make out and drops the rest, while the second
 * refuses the whole list for one bad number.
 */
#include "data/remote/plist.h"

#include <gtest/gtest.h>

namespace zestivo {
namespace {

TEST(Plist, PairsKeysWithValues) {
    // Text is kept raw: the entity stays undecoded and a trailing comment joins the value. Of two
    // equal keys the first wins.
    const std::pair<std::string_view, PlistDictionary> cases[] = {
        {"<?xml?><plist><dict>\n<key> a </key>\n<string> x "
         "y\n</string>\n<key>b</key><integer>0</integer></dict></plist>",
         {{"a", "x y"}, {"b", "0"}}},
        {"<key>a</key><string></string><key>b</key><string>2</string>", {{"b", "2"}}},
        {"<key>a</key><string>1</string><key>b</key><string></string></dict>", {{"a", "1"}}},
        {"<key>a</key><string>1</string><key>b</key>", {{"a", "1"}}},
        {"<key>a</key><string>1</string><string>2</string>", {{"a", "1"}}},
        {"<key>a</key><string>1</string><key>a</key><string>2</string>", {{"a", "1"}}},
        {"<key>a</key><string>x&amp;y</string><!--z-->", {{"a", "x&amp;y<!--z-->"}}},
        {"<Key>a</Key><string>1</string>", {}},
        {"<html>Not found</html>", {}},
        {"", {}},
    };
    for (const auto& [text, dictionary] : cases) {
        EXPECT_EQ(ManipulateXMLString(text), dictionary) << text;
    }
}

TEST(Plist, ReadsAListOnlyIfEveryNumberIsSound) {
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, and the
    // vector's element type is deduced from these literals.
    EXPECT_EQ(SplitStringtoint(" 10, +20 ,-2147483648"), (std::vector{10, 20, -2147483647 - 1}));
    for (const std::string_view text :
         {"", "10,20,", "1,,2", "1.5", "1 2", "+-1", "+", "0x10", "2147483648"}) {
        EXPECT_FALSE(SplitStringtoint(text)) << text;
    }
}

} // namespace
} // namespace zestivo
