#include "frontend/story/text_writter.h"

#include <algorithm>

#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

/// False for the later bytes of a character that takes several.
bool beginsLetter(char byte) {
    constexpr unsigned kLeadingBits = 0xC0;
    constexpr unsigned kContinuation = 0x80;
    return (static_cast<unsigned char>(byte) & kLeadingBits) != kContinuation;
}

} // namespace

int countLetters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, beginsLetter));
}

// Already here, so that the whole text is not seen for a frame.
void TextWritter::onWake() {
    Text& shown = *object().get<Text>();
    message_ = std::exchange(shown.text, {});
    shown.wholeText = message_;
}

void TextWritter::onFirstFrame() {
    typing_ = start(type());
}

Routine TextWritter::type() {
    const Handle<Text> shown = object().get<Text>();
    for (auto end = message_.begin(); end != message_.end();) {
        end = std::find_if(end + 1, message_.end(), beginsLetter);
        shown->text.assign(message_.begin(), end);
        co_await nextFrame();
        co_await waitSeconds(letterPause);
    }
}

bool TextWritter::hasTyped(std::string_view words) const {
    return object().isActive() && object().get<Text>()->text.find(words) != std::string::npos;
}

} // namespace zestivo
