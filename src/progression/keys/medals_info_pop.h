#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace zestivo {

class Button;
class Text;

/// The key-info popup. It says how many keys the next restaurant needs, sells those that were missed in the
/// latest one, and announces a restaurant that has just opened.
class MedalsInfoPop final : public Component {
public:
    static constexpr int pricePerLevel = 10;

    Handle<Text> titleText;
    Handle<Text> details;
    Handle<Button> unlockBtn;
    Handle<Text> unlockPlayTxt;
    Handle<Button> buyMadelsBtn;
    Handle<Text> buyGemsPrice;
    Handle<Text> mLevelsCountText;
    Handle<Object> notEnoughGemsPopup;
    /// The main button stands here beside the buy button, and else in the middle.
    float unlockBtnAsideX = 0;

    Handle<Object> keysPicture;
    /// A picture for each unlock index, for the announcement.
    std::vector<Handle<Object>> restaurantPictures;

    /// Takes an unlock index.
    std::function<void(int)> openLevelList;
    /// Lets the world screen catch up with a purchase.
    std::function<void()> onKeysBought;
    std::function<void()> onRestaurantOpened;

    void BtnBuyClick();
    /// The main button while there is nothing to announce; it leads to the first missing key, if any.
    void BtnClose();
    void UnlockNewRestaurent();
    /// The cross, which leads nowhere and leaves an announcement due.
    void dismiss();

private:
    void onEnable() override;
    void SetUiforNewRes();
    void SetUiForFindKey();
    void offerKeys(bool offered);
    void showPictureOf(int unlockIndex);
    void grantMissingKeys();
    bool openNextRestaurant();
    void findMissingKey();

    int restaurant_ = 0;
    std::vector<int> missinglevelsNumbers_;
};

} // namespace zestivo
