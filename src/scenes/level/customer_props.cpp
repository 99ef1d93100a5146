/*
 * Builds what surrounds a customer: the order bubble, the patience bar with its like icon, the
 * served tick, the spotlight, and the template of the money text. The parts are children of the
 * customer, placed in pixels that addHiddenAt turns into world units, and they stay inactive until
 * something shows them. Parts that pop in carry an animator, so showing them is enough to start
 * the motion. Bubble and bar keep their pictures in a "Content" child, which undoes the resting
 * scale of the object above it.
 */
#include "scenes/level/customer_props.h"

#include "engine/display/camera.h"
#include "engine/display/particles.h"
#include "engine/display/plane.h"
#include "engine/motion/animator.h"
#include "level/hud/text_mesh_controller.h"
#include "scenes/kit/look.h"

namespace zestivo {
namespace {

// In pixels from the customer's centre, with y upwards.
constexpr Vec2 kBubbleAt{146, 22};
// Follows the bubble, and the like icon follows the bar: (146, 22) gives the bar (208, 23) and the
// icon (208, 118). Moving the bubble moves all three.
constexpr Vec2 kBarAt = kBubbleAt + Vec2(62, 1);
constexpr Vec2 kLikeAt = kBarAt + Vec2(0, 95);
constexpr Vec2 kTickAt{68, -52};
constexpr Vec2 kSpotlightAt{76, 14};

// In pixels from the bubble's centre.
constexpr Vec2 kProductsAt{-9, 14};
constexpr Vec2 kProductRoom{102, 90};
constexpr Vec2 kCrowdedProductRoom{102, 66};
/// Brings three products 67 pixels apart.
constexpr float kProductSpacing = 0.9f;

// How far each lies in front of the customer; even the nearest stays behind the counter.
constexpr float kBubbleDepth = -0.01f;
// Used between layers of the same part: the products before the bubble, the fill before its track.
constexpr float kLayerDepth = -0.01f;
constexpr float kBarDepth = -0.03f;
constexpr float kIconDepth = -0.07f;
// Far in front of the other parts, because the shade has to cover the kitchen too: for a customer
// at depth 0.2 it lies at about -2.8.
constexpr float kSpotlightDepth = -3;

constexpr Vec2 kSpotlightSize{560, 440};
constexpr Color kUneasy = Color::hex(0xf6c13d);
constexpr float kPopSeconds = 0.3f;

/// Draws a hole of the size kSpotlightSize in a shade that reaches beyond the picture on every side.
class ShadeWithHole final : public Renderer {
public:
    explicit ShadeWithHole(Sprite hole) : hole_(hole) {}

    void draw(Painter& painter, const Space& world, Color tint) const override {
        // One unit of the plane is one pixel, and the world's y axis is negated, so y runs
        // downwards here and a rectangle's min is its top left corner.
        const Plane plane = Plane::inWorld(world.origin, world.x / kPixelsPerUnit, -world.y / kPixelsPerUnit);
        const Rect hole = Rect::around(Vec2(0), kSpotlightSize);
        // A square around the hole's centre that reaches two picture widths each way, enough
        // wherever the customer sits.
        const Rect all = Rect::around(Vec2(0), Vec2(4 * kPictureWidth));
        plane.drawSprite(painter, hole_, hole, tint);
        // Four strips that meet without overlapping: full width above and below the hole, then
        // left and right at the hole's height. An overlap would show as a darker band, since a
        // translucent tint would be laid on twice.
        for (const Rect& side :
             {Rect{all.min, {all.max.x, hole.min.y}}, Rect{{all.min.x, hole.max.y}, all.max},
              Rect{{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
              Rect{{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}}) {
            plane.drawSprite(painter, {}, side, tint);
        }
    }

private:
    Sprite hole_;
};

Object& addHiddenAt(Object& parent, std::string name, Vec2 pixels, float depth) {
    Object& object = parent.addChild(std::move(name), Vec3(pixels / kPixelsPerUnit, depth));
    object.setActive(false);
    return object;
}

/// Springs up to `scale` whenever the object is shown.
void addPopIn(Object& object, float scale = 1) {
    // The empty path means the object itself. With a scale of 1 it grows from 0.3 to 1 in 0.3
    // seconds, going slightly past the end before it settles.
    const Track grow{"", Property::Scale, {{0, 0.3f * scale}, {kPopSeconds, scale, Ease::Back}}};
    object.add<Animator>().addState("Appear", {.seconds = kPopSeconds, .tracks = {grow}});
}

/// Stands the object at its resting scale, and returns a child in which pictures have their own size again.
Object& addContentAtScale(Object& object, float restingScale) {
    object.localScale = Vec3(restingScale);
    Object& content = object.addChild("Content");
    // The two scales cancel out: a resting scale of 0.5 gives the content 2, and 0.5 times 2 is 1.
    content.localScale = Vec3(1 / restingScale);
    // The pop must end at the same inverse scale, because it drives the content's localScale and
    // would otherwise leave the pictures at the wrong size.
    addPopIn(content, 1 / restingScale);
    return content;
}

} // namespace

OrderBubble& addOrderBubble(Object& customer) {
    Object& object = addHiddenAt(customer, "Bubble", kBubbleAt, kBubbleDepth);
    // The component sits on the outer object and the pictures on the content, so the object's own
    // scale can change without disturbing the pop-in.
    Object& content = addContentAtScale(object, OrderBubble::kRestingScale);
    content.add<SpriteRenderer>(loadSprite("level/bubble"));
    Object& products = content.addChild("Products", Vec3(kProductsAt / kPixelsPerUnit, kLayerDepth));
    products.localScale = Vec3(kProductSpacing);

    OrderBubble& bubble = object.add<OrderBubble>();
    bubble.positionDummy = products;
    // The room is measured inside "Products", which is itself scaled by 0.9, so it is divided by
    // that: 102 pixels become about 113 there, which show as 102 again.
    bubble.productRoom = kProductRoom / kPixelsPerUnit / kProductSpacing;
    bubble.crowdedProductRoom = kCrowdedProductRoom / kPixelsPerUnit / kProductSpacing;
    return bubble;
}

PatienceBar& addPatienceBar(Object& customer) {
    Object& object = addHiddenAt(customer, "Patience", kBarAt, kBarDepth);
    Object& content = addContentAtScale(object, PatienceBar::kRestingScale);
    content.add<SpriteRenderer>(loadSprite("level/patience-track"));

    PatienceBar& bar = object.add<PatienceBar>();
    bar.patienceBarFG =
        content.addChild("Fill", {0, 0, kLayerDepth}).add<SpriteRenderer>(loadSprite("level/patience-fill"));
    bar.calm = look::kGreen;
    bar.uneasy = kUneasy;
    bar.cross = look::kRed;

    // A child of the customer and not of the bar, so it can be shown while the bar is hidden and
    // does not take on the bar's scale. The pop-in scales only the heart inside it.
    bar.LikeIconOnPatienceBar = addHiddenAt(customer, "Like", kLikeAt, kIconDepth);
    Object& heart = bar.LikeIconOnPatienceBar->addChild("Heart");
    heart.add<SpriteRenderer>(loadSprite("level/like"));
    addPopIn(heart);
    bar.likeSound = loadSound("sounds/like");
    return bar;
}

Object& addServedTick(Object& customer) {
    Object& tick = addHiddenAt(customer, "Tick", kTickAt, kIconDepth);
    tick.add<SpriteRenderer>(loadSprite("level/tick"));
    // One burst of six sparkles, which shrink from 0.8 to 0.2 of their size over 0.6 seconds.
    tick.add<ParticleEmitter>(ParticleStyle{.sprite = loadSprite("level/sparkle"),
                                            .burst = 6,
                                            .lifeSeconds = 0.6f,
                                            .velocitySpread = {130, 130},
                                            .startScale = 0.8f,
                                            .endScale = 0.2f,
                                            .spin = 180});
    addPopIn(tick);
    return tick;
}

Object& addCustomerSpotlight(Object& customer) {
    Object& black = addHiddenAt(customer, "Black", kSpotlightAt, kSpotlightDepth);
    black.add<ShadeWithHole>(loadSprite("ui/spotlight")).color = look::kShade;
    return black;
}

Template moneyText() {
    // Only describes the object; the text gets its style and its controller when the template is
    // built.
    return {"MoneyText", [](Object& money) {
                money.add<WorldText>().style = look::label(24, look::kGold);
                money.add<TextMeshController>();
            }};
}

} // namespace zestivo
