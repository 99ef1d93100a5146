#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace zestivo {

class Image;
class Text;

/// The loading screen. Activating its object fills the bar, in real time, and then changes to the scene that
/// SceneRequest::SceneToBeLoaded names.
class SceneLoader final : public Component {
public:
    Handle<Image> loadingFiller;
    Handle<Text> percent;
    /// A picture for each unlock index.
    std::vector<Handle<Object>> resLoadings;

private:
    void onEnable() override;
    void onFrame() override;
    void showFill(float fill);

    /// Empty when there is nothing to load, and once the change has been allowed.
    std::optional<HeldSceneLoad> load_;
};

} // namespace zestivo
