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

#ifdef __SANITIZE_ADDRESS__
// The graphics driver and D-Bus keep some memory for good. The leak check can tell theirs from ours only if
// they are still loaded at the end.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
