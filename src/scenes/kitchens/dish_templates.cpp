/*
 * Registers the builders for a kitchen's food and for the products that customers order, and finds
 * the template that a box hands out. Food is kept under foodPath by ingredient id, stage name or
 * order code, and products under productPath with their ingredient lists. registerDishTemplates
 * picks the set by restaurant: pan food, baked food, or the single breakfast item. The builders
 * run later and hold the layout by reference, so it has to outlive them. A name used by
 * ingredientTemplate has to match one registered here.
 */
#include "scenes/kitchens/dish_templates.h"

#include "data/product_manager.h"
#include "dishline/cook_timers/oven_timer.h"
#include "dishline/cook_timers/pan_timer.h"
#include "dishline/food.h"
#include "dishline/item_to_plate/cooked_item.h"
#include "engine/input/collider.h"
#include "level/customers/orders.h"
#include "scenes/kitchens/course_art.h"

namespace zestivo {
namespace {

/// Just in front of its plate or pan, and behind the next row.
constexpr float kFoodDepth = -0.002f;

/// Something that can be ordered. Its order code is also the id of its sprite.
struct Product {
    std::string_view code;
    /// In rising order.
    std::vector<int> ingredients;
};

// The code spells out what lies on the plate: "MD1D2" is the main course's base and cooked item
// with dressings 1 and 2. Ids are listed in rising order, whatever order the player adds them in.
const std::vector<Product> kDishes{
    {"M", {kMainDishBaseId, kCookedMainItemId}},
    {"MD1", {kMainDishBaseId, kCookedMainItemId, kMainDressing1Id}},
    {"MD2", {kMainDishBaseId, kCookedMainItemId, kMainDressing2Id}},
    {"MD1D2", {kMainDishBaseId, kCookedMainItemId, kMainDressing1Id, kMainDressing2Id}},
    {"A", {kEntreeBaseId, kCookedEntreeItemId}},
    {"AD1", {kEntreeBaseId, kCookedEntreeItemId, kEntreeDressingId}},
};

// Dressings 2 and 4 appear only on top of 1 and 3, so there is no "CD2", "CD4" or mix of the two
// pairs.
const std::vector<Product> kBreakfasts{
    {"C", {kCookieId}},
    {"CD1", {kCookieId, kCookieDressing1Id}},
    {"CD1D2", {kCookieId, kCookieDressing1Id, kCookieDressing2Id}},
    {"CD3", {kCookieId, kCookieDressing3Id}},
    {"CD3D4", {kCookieId, kCookieDressing3Id, kCookieDressing4Id}},
};

/// One of the looks that a pizza or a lasagna goes through.
struct BakingStage {
    // The key under foodPath, which may differ from the sprite's id: stage "3_C" shows the sprite
    // "M".
    const char* name;
    const char* sprite;
    // Null when the stage has no burnt picture, and then no BurntLook is added.
    const char* burnt = nullptr;
};

// A burnt picture belongs to the stage that comes out of the oven. For the entree that is "4_P_C",
// so the later "4_C" and "AD1" have none. Builders keep references to these entries, which is
// sound because the table is static.
constexpr BakingStage kBakingStages[] = {
    {.name = "3", .sprite = "main-raw"},
    {.name = "MD1-Raw", .sprite = "MD1-raw"},
    {.name = "MD2-Raw", .sprite = "MD2-raw"},
    {.name = "MD1D2-Raw", .sprite = "MD1D2-raw"},
    {.name = "3_C", .sprite = "M", .burnt = "main-burnt"},
    {.name = "MD1", .sprite = "MD1", .burnt = "MD1-burnt"},
    {.name = "MD2", .sprite = "MD2", .burnt = "MD2-burnt"},
    {.name = "MD1D2", .sprite = "MD1D2", .burnt = "MD1D2-burnt"},
    {.name = "4", .sprite = "A-raw"},
    {.name = "4_P", .sprite = "entree-raw"},
    {.name = "4_P_C", .sprite = "entree-cooked", .burnt = "entree-burnt"},
    {.name = "4_C", .sprite = "A"},
    {.name = "AD1", .sprite = "AD1"},
};

// The builders look their sprites up when a copy is made, so that registering loads nothing.

void showFood(Object& food, Sprite sprite, Vec2 offset = Vec2(0)) {
    // Sets the whole local position, so a copy sits relative to whatever plate or pan it is put
    // under.
    food.localPosition = Vec3(worldOffset(offset), kFoodDepth);
    food.add<SpriteRenderer>(sprite);
}

// `code` is a view that the builder keeps, so it must point at text that lasts, as the literals in
// the tables do.
void registerDish(const KitchenLayout& layout, std::string_view code) {
    registerTemplate(foodPath(layout.restaurant, code),
                     [&layout, code](Object& dish) { showFood(dish, spriteOf(layout, code)); });
}

/// Food of one course that is nothing but a picture.
void registerPart(const KitchenLayout& layout, const MenuCourse& course, std::string_view name,
                  const char* spritePattern) {
    // `name` is read only now, for the path, so it may be a temporary string. `spritePattern` and
    // `course` are kept until a copy is made and have to live that long.
    registerTemplate(foodPath(layout.restaurant, name), [&layout, &course, spritePattern](Object& part) {
        showFood(part, courseSprite(layout, course, spritePattern));
    });
}

void buildPanItem(Object& item, const KitchenLayout& layout, const MenuCourse& course) {
    const Slots& pans = stationsOf(layout, course).pans;
    item.setTag(course.itemTag);
    showFood(item, courseSprite(layout, course, "{}-raw"), pans.food);
    // The whole pan takes the tap.
    item.add<Collider>(worldSize(pans.tap), -worldOffset(pans.food));

    // The item carries its own timer and its later looks, so for the main course it starts as
    // "main-raw" and can change to "main-cooked" or "main-burnt" without a new object.
    PanTimer& timer = item.add<PanTimer>(layout.restaurant);
    timer.dishID = course.itemId;
    timer.cookedLook = courseSprite(layout, course, "{}-cooked");
    timer.burntLook = courseSprite(layout, course, "{}-burnt");

    CookedItem& cooked = item.add<CookedItem>(layout.restaurant);
    cooked.tapSfx = loadSound("SFX/foodTapSound");
}

void registerPanItem(const KitchenLayout& layout, const MenuCourse& course) {
    registerTemplate(foodPath(layout.restaurant, std::to_string(course.itemId)),
                     [&layout, &course](Object& item) { buildPanItem(item, layout, course); });
}

void registerPanCourse(const KitchenLayout& layout, const MenuCourse& course) {
    registerPanItem(layout, course);
    // In the bistro the cooked item reaches the plate before the base, so it needs a plated
    // picture. The other pan kitchens start with the base and need a picture of that alone.
    if (layout.restaurant == kBistroRestaurant) {
        registerPart(layout, course, course.platedName, "{}-plated");
    } else {
        registerPart(layout, course, std::to_string(course.baseId), "base-{}");
    }
}

void registerBakedFood(const KitchenLayout& layout) {
    for (const MenuCourse* course : {&kMainCourse, &kEntreeCourse}) {
        registerPart(layout, *course, std::to_string(course->baseId), "base-{}");
    }
    for (const BakingStage& stage : kBakingStages) {
        registerTemplate(foodPath(layout.restaurant, stage.name), [&layout, &stage](Object& meal) {
            showFood(meal, spriteOf(layout, stage.sprite));
            if (stage.burnt) {
                meal.add<BurntLook>(spriteOf(layout, stage.burnt));
            }
        });
    }
}

void registerProduct(const KitchenLayout& layout, const Product& product) {
    // `product` is captured by value because the drink and side order are temporaries in the calls
    // below; a reference would dangle by the time the builder runs.
    registerTemplate(productPath(layout.restaurant, product.code), [&layout, product](Object& model) {
        addPictureMesh(model, spriteOf(layout, product.code));
        model.add<ProductManager>(product.ingredients);
    });
}

} // namespace

void registerDishTemplates(const KitchenLayout& layout) {
    const bool isBreakfast = layout.restaurant == kBreakfastRestaurant;
    const bool isBaked = layout.restaurant == kPizzaRestaurant;
    for (const Product& dish : isBreakfast ? kBreakfasts : kDishes) {
        registerProduct(layout, dish);
        // The pizza kitchen takes its finished food from kBakingStages, which has "MD1" and "AD1"
        // too. Registering them here as well would claim the same paths twice.
        if (!isBaked) {
            registerDish(layout, dish.code);
        }
    }
    registerProduct(layout, {kDrinkCode, {kDrinkId}});
    if (layout.side) {
        registerProduct(layout, {kSideOrderCode, {kSideOrderId}});
    }

    // One item is enough for breakfast, since both rows of pans cook the main course.
    if (isBreakfast) {
        registerPanItem(layout, kMainCourse);
    } else if (isBaked) {
        registerBakedFood(layout);
    } else {
        registerPanCourse(layout, kMainCourse);
        registerPanCourse(layout, kEntreeCourse);
    }
}

Template ingredientTemplate(const KitchenLayout& layout, int factoryID) {
    // The bistro's base comes last, and so is the finished dish.
    const MenuCourse& course = courseOf(factoryID);
    // registerPanCourse registers no base for the bistro, so the plain id would lead to nothing
    // there. The course's code leads to the finished dish from registerDish, while an item id
    // still goes by its number.
    const bool finishesDish = layout.restaurant == kBistroRestaurant && factoryID == course.baseId;
    return loadTemplate(foodPath(layout.restaurant, finishesDish ? course.code : std::to_string(factoryID)));
}

} // namespace zestivo
