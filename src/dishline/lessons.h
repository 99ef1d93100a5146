#pragma once

// What the dish line's stations ask of the tutorials, where more than one station asks the same.

namespace zestivo {

/// Nothing burns or is thrown away while a tutorial may still need it.
bool tutorialProtectsFood(int restaurant);

/// One action on a pizza restaurant's tray, as a step of its walk-through and of its lasagna lesson.
struct PizzaStep {
    int ofWalkThrough;
    int ofLasagnaLesson;

    /// Whether no lesson is under way, or the one that is asks for this very action.
    bool isAllowed(bool onLasagna) const;
    /// Moves the lesson that is under way on to its next step.
    void complete() const;
};

inline constexpr PizzaStep kLayBaseStep{.ofWalkThrough = 1, .ofLasagnaLesson = 2};
inline constexpr PizzaStep kAddToppingStep{.ofWalkThrough = 2, .ofLasagnaLesson = 3};
inline constexpr PizzaStep kIntoOvenStep{.ofWalkThrough = 3, .ofLasagnaLesson = 4};
inline constexpr PizzaStep kBakeStep{.ofWalkThrough = 4, .ofLasagnaLesson = 5};
inline constexpr PizzaStep kOutOfOvenStep{.ofWalkThrough = 5, .ofLasagnaLesson = 6};

/// One of the two lessons on dressing a raw pizza is waiting to be shown, or is showing.
bool isPizzaDressingLessonDue();

} // namespace zestivo
