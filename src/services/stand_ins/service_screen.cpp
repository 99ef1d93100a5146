/*
 * Shows one yes-or-no screen at a time and passes its answer on once. Both `answer` and
 * `onDestroy` end in `report`, where the first call wins and a later one finds no callback left.
 */
#include "services/stand_ins/service_screen.h"

#include <algorithm>

#include "common/popups/popup.h"
#include "engine/scene/templates.h"

namespace zestivo {

bool ServiceScreen::canOpen(std::string_view templatePath) {
    const std::vector<std::string> templates = templatePaths();
    return !waiting_ && std::ranges::find(templates, templatePath) != templates.end();
}

void ServiceScreen::open(std::string_view templatePath, OnAnswer onAnswer) {
    waiting_ = loadTemplate(templatePath).create()->get<ServiceScreen>();
    waiting_->onAnswer_ = std::move(onAnswer);
}

void ServiceScreen::answer(bool yes) {
    if (const Handle<Popup> popup = object().getInChildren<Popup>()) {
        popup->close(Popup::kCloseSeconds, callTo(object(), &Object::destroy));
    } else {
        object().setActive(false);
        object().destroy();
    }
    report(yes);
}

void ServiceScreen::onDestroy() {
    report(false);
}

void ServiceScreen::report(bool yes) {
    // The callback is taken out and `waiting_` cleared before the call, so that the callback may
    // itself open another screen.
    if (const OnAnswer onAnswer = std::exchange(onAnswer_, {})) {
        waiting_ = nullptr;
        onAnswer(yes);
    }
}

} // namespace zestivo
