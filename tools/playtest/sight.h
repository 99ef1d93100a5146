#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

// What can be seen in the running game. Only active objects count, and points are pixels of the picture from
// the top left.

namespace zestivo {

/// By whole steps at the end of its path: "Pause/Resume". "(copy)" may be left out.
bool pathEndsWith(const Object& object, std::string_view pathEnd);
std::vector<Handle<Object>> findAllByPath(std::string_view pathEnd);
Handle<Object> findByPath(std::string_view pathEnd);
/// Those that show exactly this text.
std::vector<Handle<Object>> findAllByText(std::string_view text);
Handle<Object> findByText(std::string_view text);
/// Whether some text contains these words.
bool isTextShown(std::string_view words);

/// The text that the object itself shows.
std::optional<std::string> shownText(const Object& object);
/// The middle of its collider, or else where it stands.
Vec2 picturePoint(const Object& object);
/// Whether a press at picturePoint() would reach it. A button that is switched off is not reached.
bool isPressable(const Object& object);
/// The object, or else the nearest ancestor that a press on it reaches, as the button is for its label.
Handle<Object> pressTarget(Object& object);

} // namespace zestivo
