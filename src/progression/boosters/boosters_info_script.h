#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/system/assets.h"

namespace zestivo {

class Image;
class Text;

/// The popup that says what one booster does.
class BoostersInfoScript final : public Component {
public:
    static constexpr const char* kTemplate = "BoostersInfoPanel";

    Handle<Text> title;
    Handle<Text> BoosterInfoText;
    Handle<Image> BoosterImage;
    // By info id
    std::vector<std::string> boostersTitles;
    std::vector<Sprite> boostersSprites;

    void ShowBoosterInfo(int boosterId);
    void OkButtonPressed();
};

} // namespace zestivo
