/*
 * Declares a component that swaps random hints in a text for as long as its object's routine runs.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace zestivo {

/// Shows one hint after another in the text on its object.
class LoadingScreenText final : public Component {
public:
    // These are defaults that a scene may replace. An empty list ends the routine at once and
    // leaves the text blank. No pick is remembered, so a hint may repeat.
    std::vector<std::string> loadingText{
        "Help Tavena to grow her restaurant empire and become a super chef in this cooking Game.",
        "Use Non Sticky Pan Booster so your food never burn.",
        "Use Cupcake or Candy Booster So you can serve your customers easyly",
        "In Tight Situations you can use Gems To Continues serving customers",
        "Watch Ads For Free Gems or Coins so you can ",
        "People love food and strive for excellent cooking services now take charge of your dream "
        "restaurant.",
    };

private:
    void onWake() override;
    void onFirstFrame() override;
    Routine showHints();
};

} // namespace zestivo
