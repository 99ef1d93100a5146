#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace zestivo {

/// What a stand-in shows in place of a real service's own screen. It lies at the top of a template, covers
/// the game, and ends with a yes or a no.
class ServiceScreen final : public Component {
public:
    using OnAnswer = std::function<void(bool yes)>;

    /// The template exists, and no such screen is waiting for its answer.
    static bool canOpen(std::string_view templatePath);
    /// Calls `onAnswer` exactly once; with a no, if a change of scene takes the screen away.
    static void open(std::string_view templatePath, OnAnswer onAnswer);

    void answer(bool yes);

private:
    void onDestroy() override;
    void report(bool yes);

    static inline Published<ServiceScreen> waiting_;

    OnAnswer onAnswer_;
};

} // namespace zestivo
