#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "platform/file_descriptor.h"

namespace zestivo {

template <auto release>
struct ReleaseWith {
    template <class T>
    void operator()(T* resource) const {
        release(resource);
    }
};

/// Owns something that one of SDL's libraries made, and names the function that frees it.
template <class T, auto release>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Throws with `failure` and SDL's own reason.
[[noreturn]] void throwSdlError(std::string_view failure);

/// Passes on what SDL made, or throws.
template <class T>
T* orThrow(T* made, std::string_view failure) {
    if (!made) {
        throwSdlError(failure);
    }
    return made;
}

/// Silences standard error while it lives: the system's libraries print there about every display and sound
/// device that SDL tries in vain.
class QuietConsole {
public:
    QuietConsole();
    ~QuietConsole();

private:
    FileDescriptor console_;
};

} // namespace zestivo
