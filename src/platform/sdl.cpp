#include "platform/sdl.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <stdexcept>

namespace zestivo {

void throwSdlError(std::string_view failure) {
    throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

QuietConsole::QuietConsole() : console_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (console_ && nowhere) {
        dup2(nowhere.number(), STDERR_FILENO);
    }
}

QuietConsole::~QuietConsole() {
    if (console_) {
        dup2(console_.number(), STDERR_FILENO);
    }
}

} // namespace zestivo
