#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zestivo {

/// Hides other objects while its popup is open, and shows them all when it closes.
class PopupHandler final : public Component {
public:
    std::vector<Handle<Object>> ObjectsToDisable;

private:
    void onEnable() override { showOthers(false); }
    void onDisable() override { showOthers(true); }

    void showOthers(bool shown) {
        for (const Handle<Object>& other : ObjectsToDisable) {
            if (other) {
                other->setActive(shown);
            }
        }
    }
};

} // namespace zestivo
