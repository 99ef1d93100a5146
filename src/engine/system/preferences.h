#pragma once

#include <string>
#include <string_view>

/// The player's saved state. Reads come from memory; the changes of one frame are stored together at its end.
/// A missing key, or one that holds another kind of value, reads as the fallback.
namespace zestivo::preferences {

int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
/// The view lasts until the key is next written.
std::string_view getText(std::string_view key, std::string_view fallback = {});

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setText(std::string_view key, std::string_view value);

/// Has this frame's changes synced to disk as well.
void save();
void deleteAll();

/// The stored value as it is, whatever its kind, for tools.
enum class Kind { Missing, Int, Float, Text };
Kind kindOf(std::string_view key);

} // namespace zestivo::preferences
