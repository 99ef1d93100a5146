/*
 * Fills a customer's bubble with one product for each order code. A new order first clears away
 * the products of the last one, then creates at most three from their templates under
 * positionDummy, each turned upright and scaled evenly to fit its room. The spot of a lone product
 * also goes to the shared preferences, and it is where putInMiddle() places its mark.
 */
#include "level/customers/order_bubble.h"

#include <algorithm>
#include <array>

#include "data/shared_preferences.h"
#include "engine/display/renderers.h"
#include "engine/scene/templates.h"
#include "level/customers/orders.h"
#include "level/customers/squash.h"

namespace zestivo {
namespace {

constexpr float kSwollenScale = 0.95f;

/// By the number of products, less 1.
constexpr std::size_t kMostProducts = 3;
// The first index is the number of products less 1, the second the product. Two products use
// kOffsets[1], whose third entry stays zero and is not read.
constexpr std::array<std::array<Vec3, kMostProducts>, kMostProducts> kOffsets{{
    {{{0.07f, 0, 0}}},
    {{{0.06f, 0.5f, 0}, {0.07f, -1, 0}}},
    {{{0.035f, -0.23f, -0.02f}, {0, 0.8f, 0}, {0.07f, -1.23f, -0.04f}}},
}};

/// How large an upright product is drawn, in its parent's units.
Vec2 drawnSize(const Object& product, Sprite picture) {
    // An upright product shows its local x and z, so these two scales give the width and height of
    // the square that its picture must fit.
    const Vec2 square = Vec2(product.localScale.x, product.localScale.z) * MeshRenderer::kSide;
    const Vec2 zoom = square / picture.size();
    return picture.size() * std::min(zoom.x, zoom.y);
}

void fitInto(Vec2 room, Object& product) {
    if (const Handle<MeshRenderer> mesh = product.get<MeshRenderer>(); mesh && mesh->sprite) {
        // The tighter side decides. A product drawn 2 by 1 in a room of 1 by 1 gets zooms of 0.5
        // and 1, so it is halved to 1 by 0.5.
        const Vec2 zoom = room / drawnSize(product, mesh->sprite);
        product.localScale *= std::min(zoom.x, zoom.y);
    }
}

} // namespace

void OrderBubble::DisplayCustomerOrder(int restaurant, const std::vector<std::string>& orderCodes) {
    for (const Handle<Object>& product : std::exchange(products_, {})) {
        product->destroyNow();
    }
    // Codes past the third get no picture. With no codes the loop does not run, so count - 1 is
    // never taken of zero.
    const std::size_t count = std::min(orderCodes.size(), kMostProducts);
    for (std::size_t index = 0; index < count; ++index) {
        const std::string& code = orderCodes[index];
        products_.push_back(
            loadTemplate(productPath(restaurant, code)).create(*positionDummy, [&](Object& copy) {
                copy.setName(code);
                copy.localPosition = kOffsets[count - 1][index];
                copy.setLocalAngles(MeshRenderer::kUpright);
                fitInto(count == kMostProducts ? crowdedProductRoom : productRoom, copy);
            }));
    }
    const Vec3 anchor = positionDummy->position() + kOffsets[0][0];
    SharedPreferences::PosX.set(anchor.x);
    SharedPreferences::PosY.set(anchor.y);
    SharedPreferences::PosZ.set(anchor.z);
}

void OrderBubble::putInMiddle(Object& mark) {
    mark.setParent(*positionDummy, Keep::Local);
    mark.localPosition = kOffsets[0][0];
}

void OrderBubble::vanish() {
    start(squashAway(object(), kRestingScale, kSwollenScale));
}

} // namespace zestivo
