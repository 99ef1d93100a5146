/*
 * Reads picture sizes and sound lengths out of raw bytes of PNG, WAV and Ogg Vorbis files, without
 * decoding them. A Field says where a number lies relative to a marker, and read() finds the
 * marker and fetches the number. A missing marker or a number cut off by the end of the bytes
 * gives an empty result, which carries through to the caller.
 */
#include "platform/file_headers.h"

#include <SDL_endian.h>

#include <cstdint>
#include <cstring>

namespace zestivo {
namespace {

enum class ByteOrder { Little, Big };

/// A 32-bit number that lies `offset` bytes after the start of a marker.
struct Field {
    std::string_view marker;
    std::size_t offset;
    ByteOrder order = ByteOrder::Little;
};

// Offsets include the marker itself, so the width directly follows the four letters.
constexpr Field kPngWidth{.marker = "IHDR", .offset = 4, .order = ByteOrder::Big};
constexpr Field kPngHeight{.marker = "IHDR", .offset = 8, .order = ByteOrder::Big};
constexpr Field kWavBytesPerSecond{.marker = "fmt ", .offset = 16};
constexpr Field kWavBytes{.marker = "data", .offset = 4};
constexpr Field kOggSamplesPerSecond{.marker = "\1vorbis", .offset = 12};
/// Of the last page, whose flags say that the stream ends.
constexpr Field kOggSamples{.marker = {"OggS\0\4", 6}, .offset = 6};
// The flags add up: 4 ends the stream and 1 continues a packet from the page before. The length is
// spelled out because the marker contains a zero byte.
constexpr Field kOggSamplesOfContinuedPage{.marker = {"OggS\0\5", 6}, .offset = 6};

std::optional<float> read(std::string_view bytes, const Field& field) {
    std::uint32_t number = 0;
    const std::size_t marker = bytes.find(field.marker);
    if (marker == std::string_view::npos || marker + field.offset + sizeof number > bytes.size()) {
        return std::nullopt;
    }
    // Copied, since the number may lie at an unaligned address.
    std::memcpy(&number, bytes.data() + marker + field.offset, sizeof number);
    return static_cast<float>(field.order == ByteOrder::Big ? SDL_SwapBE32(number) : SDL_SwapLE32(number));
}

std::optional<float> secondsOf(std::optional<float> amount, std::optional<float> perSecond) {
    // An empty optional never compares greater than 0, so a missing rate is refused like a zero
    // one. 176400 bytes at 88200 per second last 2 seconds.
    return amount && perSecond > 0 ? std::optional(*amount / *perSecond) : std::nullopt;
}

} // namespace

std::optional<Vec2> pngSize(std::string_view head) {
    const std::optional<float> width = read(head, kPngWidth);
    const std::optional<float> height = read(head, kPngHeight);
    return width && height ? std::optional(Vec2(*width, *height)) : std::nullopt;
}

std::optional<float> wavSeconds(std::string_view head) {
    return secondsOf(read(head, kWavBytes), read(head, kWavBytesPerSecond));
}

std::optional<float> oggSeconds(std::string_view head, std::string_view tail) {
    const std::optional<float> samples = read(tail, kOggSamples);
    return secondsOf(samples ? samples : read(tail, kOggSamplesOfContinuedPage),
                     read(head, kOggSamplesPerSecond));
}

} // namespace zestivo
