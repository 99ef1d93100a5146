#include "app/close_button.h"

#include <X11/Xlib.h>

#include <memory>
#include <stdexcept>

// Alone in its file, since the X headers define words such as None and Bool as macros.

namespace zestivo {

void pressCloseButton(const std::string& windowNumber) {
    const std::unique_ptr<Display, int (*)(Display*)> server(XOpenDisplay(nullptr), XCloseDisplay);
    if (!server) {
        throw std::runtime_error("there is no display");
    }
    const auto window = static_cast<Window>(std::stoul(windowNumber));
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(server.get(), "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(server.get(), "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    XSendEvent(server.get(), window, False, NoEventMask, &request);
    XFlush(server.get());
}

} // namespace zestivo
