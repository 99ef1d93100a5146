#pragma once

#include <array>
#include <vector>

#include "data/restaurants.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "engine/system/assets.h"

namespace zestivo {

class Image;
class LevelBtnScript;
class ScrollView;
class Text;

/// The level list. Every opening builds a button for each level of the chosen restaurant, and last the
/// find-keys button, which points out the first level that was won without its key.
class LevelPopupScript final : public Component {
public:
    /// How the list presents a restaurant.
    struct Heading {
        std::string title;
        Sprite picture;
    };

    /// A row whose children are button slots.
    Template btnLine;
    /// The least height of a row; a short list spreads out to fill the view.
    float rowHeight = 0;
    Handle<ScrollView> scrollerView;
    Handle<Object> scrollbar;
    Sound findSound;

    /// By unlock index.
    std::array<Heading, kRestaurants.size()> headings;
    Handle<Text> title;
    Handle<Image> picture;

    void CloseBtnClicked();
    void FindBtnPressed();

private:
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    void addRows(int buttons);
    void spreadRows();
    void setUpButtons();
    void scrollTo(int level);
    void FindMissingKey();

    int resNum_ = 0;
    std::vector<Handle<Object>> levelLines_;
    std::vector<Handle<LevelBtnScript>> levelBtns_;
};

} // namespace zestivo
