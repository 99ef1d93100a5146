/*
 * Gives the level's controller its seats and a template for each customer look. No customer is
 * built here: a template holds a function that runs buildCustomer on a new object, which adds the
 * controller component, the breathing figure, the props, the candy rain and the voice, and links
 * them together. Pictures and sounds are found by putting a look's names and a mood into a path,
 * so a new look needs a full set of both.
 */
#include "scenes/level/customers.h"

#include <fmt/core.h>

#include "common/tags.h"
#include "engine/display/camera.h"
#include "level/customers/candy_rain.h"
#include "level/customers/customer_animation.h"
#include "level/customers/customer_sounds_manager.h"
#include "level/main_game_controller.h"
#include "scenes/kit/motions.h"
#include "scenes/level/customer_props.h"

namespace zestivo {
namespace {

// The figure names the pictures and the template, and so differs from look to look. The voice
// names the sounds and is shared: all four women use "woman".
struct Look {
    const char* figure;
    const char* voice;
};

/// In the order in which they come in.
constexpr Look kLooks[] = {
    {"woman1", "woman"}, {"man1", "man"},     {"child1", "child"}, {"woman2", "woman"}, {"man2", "man"},
    {"woman3", "woman"}, {"child2", "child"}, {"man3", "man"},     {"woman4", "woman"}, {"man4", "man"},
};

/// In pixels of the picture.
constexpr std::array<float, kSeatCount> kSeatXs{150, 460, 770, 1080};
constexpr float kSeatY = 232;
/// Behind the counter.
constexpr std::array<float, kSeatCount> kSeatDepths{0.2f, 0.25f, 0.3f, 0.35f};

// The figure's scale moves between 0.988 and 1.012.
constexpr float kBreathDepth = 0.012f;
constexpr float kBreathRate = 0.0003f;

constexpr int kCandyKinds = 4;
constexpr float kFastCandySpeed = 6;
constexpr float kSlowCandySpeed = 4;

Template candy(int number) {
    // The number is captured by value, since the template is used after the loop that made it has
    // ended.
    return {fmt::format("Candy{}", number), [number](Object& sweet) {
                sweet.setTag(tags::kFallingCandy);
                sweet.add<SpriteRenderer>(loadSprite(fmt::format("level/candy-{}", number)));
                // Odd kinds fall fast and even ones slowly: candies 1 and 3 get a speed of 6,
                // candies 2 and 4 a speed of 4.
                sweet.add<FallingCandy>(number % 2 == 1 ? kFastCandySpeed : kSlowCandySpeed);
                addSway(sweet, 35, 0.7f);
            }};
}

void addCandyRain(Object& customer) {
    FallingCandyMain& rain = customer.add<FallingCandyMain>();
    for (int number = 1; number <= kCandyKinds; ++number) {
        rain.Candy.push_back(candy(number));
    }
    // Starts disabled, so a customer arrives without the rain.
    rain.setEnabled(false);
}

SpriteRenderer& addFigure(Object& customer, const Look& look) {
    const auto face = [&look](const char* mood) {
        // For the first look and "happy" this gives "customers/woman1-happy".
        return loadSprite(fmt::format("customers/{}-{}", look.figure, mood));
    };
    CustomerAnimation& animation = customer.add<CustomerAnimation>();
    animation.faces = {.delighted = face("delighted"),
                       .happy = face("happy"),
                       .idle = face("idle"),
                       .blink = face("blink"),
                       .sad = face("sad"),
                       .angry = face("angry")};

    // The breathing changes this child's scale, so the bubble, the bar and the other props, which
    // hang on the customer itself, do not breathe along.
    Object& body = customer.addChild("Figure");
    CharBreathing& breathing = body.add<CharBreathing>();
    breathing.scaleRate = kBreathRate;
    breathing.minScale = 1 - kBreathDepth;
    breathing.maxScale = 1 + kBreathDepth;
    SpriteRenderer& figure = body.add<SpriteRenderer>(animation.faces.happy);
    animation.figure = figure;
    return figure;
}

void addVoice(Object& customer, const Look& look) {
    const auto words = [&look](const char* mood) {
        // For the first look and "pleased" this gives "sounds/woman-pleased".
        return loadSound(fmt::format("sounds/{}-{}", look.voice, mood));
    };
    Object& mouth = customer.addChild("Voice");
    mouth.add<AudioSource>();
    CustomerSoundsManager& voice = mouth.add<CustomerSoundsManager>();
    voice.recieveOrder = words("pleased");
    voice.impatient = words("impatient");
    voice.leaveAngry = words("angry");
}

void buildCustomer(Object& object, const Look& look) {
    object.setTag(tags::kCustomer);
    // Added first, because the lines below fill its fields with the parts as they are built.
    CustomerController& customer = object.add<CustomerController>();
    customer.AriveOnseat = loadSound("sounds/arrive");
    customer.figure = addFigure(object, look);
    customer.requestBubble = addOrderBubble(object);
    customer.patienceBar = addPatienceBar(object);
    customer.correctOrder = addServedTick(object);
    customer.moneyText = moneyText();
    customer.BlackImg = addCustomerSpotlight(object);
    addCandyRain(object);
    addVoice(object, look);
}

} // namespace

void addCustomers(MainGameController& controller) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Each seat has a depth of its own, so customers side by side never lie in the same plane;
        // the seats further right are further back.
        controller.seatPositions[seat] = pictureToWorld({kSeatXs[seat], kSeatY}, kSeatDepths[seat]);
    }
    for (const Look& look : kLooks) {
        controller.customers.emplace_back(look.figure,
                                          [&look](Object& object) { buildCustomer(object, look); });
    }
}

} // namespace zestivo
