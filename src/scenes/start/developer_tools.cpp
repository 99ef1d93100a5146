/*
 * Adds a panel of test buttons to the world screen and a Screen_Shot object under the root, but
 * does nothing unless the settings turn test mode on. A row of kButtons pairs a name and a look
 * with a TestUIScript method, and the script that takes the presses sits on the panel itself.
 */
#include "scenes/start/developer_tools.h"

#include "data/settings.h"
#include "frontend/developer/screen_shot.h"
#include "frontend/developer/test_ui_script.h"
#include "scenes/kit/buttons.h"

namespace zestivo {
namespace {

constexpr Vec2 kPanelAt{0, -258};
constexpr Vec2 kPanelSize{640, 76};
constexpr Vec2 kButtonSize{148, 58};
constexpr float kButtonSpacing = 154;

struct TestButton {
    const char* name;
    const char* icon;
    look::Slice slice;
    void (TestUIScript::*action)();
};

constexpr TestButton kButtons[] = {
    {"Reset", "icons/replay", look::kRedButton, &TestUIScript::ResetGameData},
    {"Unlock", "icons/key", look::kBlueButton, &TestUIScript::UnlockRestaurantsNow},
    {"Coins", "icons/coin", look::kGreenButton, &TestUIScript::AddTestCoins},
    {"Gems", "icons/gem", look::kGreenButton, &TestUIScript::AddTestGems},
};

} // namespace

void addDeveloperTools(Object& root, Object& worldScreen) {
    if (!settings().testMode) {
        return;
    }
    root.addChild("Screen_Shot").add<Screen_Shot>();

    Object& panel = addSliced(worldScreen, "TestPanel", look::kCard, kPanelAt, kPanelSize).object();
    TestUIScript& script = panel.add<TestUIScript>();
    // Centres the row: with four buttons x starts at -154 * 3 / 2 = -231 and goes on to -77, 77
    // and 231. A fifth button would reach past the edges of the 640 wide panel.
    float x = -kButtonSpacing * (std::size(kButtons) - 1) / 2;
    for (const TestButton& button : kButtons) {
        const ButtonFace face{
            .text = button.name, .icon = button.icon, .slice = button.slice, .size = kButtonSize};
        addButton(panel, button.name, face, {x, -1}, callTo(script, button.action));
        x += kButtonSpacing;
    }
}

} // namespace zestivo
