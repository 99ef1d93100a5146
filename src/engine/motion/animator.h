#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/clip.h"
#include "engine/scene/component.h"

namespace zestivo {

/// Plays one of its named clips on its object and that object's descendants. Whenever it is enabled it begins
/// with the state that was added first. An unknown state, trigger or target throws.
class Animator final : public Component {
public:
    /// 0 holds the present pose.
    float speed = 1;

    Animator& addState(std::string name, Clip clip);
    Animator& addTrigger(std::string trigger, std::string state);

    /// Begins the state anew and takes its first pose at once; if the animator is off, as soon as it is on.
    void play(std::string_view state);
    void trigger(std::string_view trigger);

    const std::string& state() const;
    bool hasFinished() const;

    /// The engine calls this once a frame.
    void advance();

private:
    struct State {
        std::string name;
        Clip clip;
    };
    struct Trigger {
        std::string name;
        std::string state;
    };

    void onEnable() override;
    void onDisable() override;
    void begin(std::size_t state);
    void pose();
    /// False when an event has held the animator, switched it off or played another state.
    bool raiseEvents();
    Object& target(const std::string& path) const;

    std::vector<State> states_;
    std::vector<Trigger> triggers_;
    std::size_t current_ = 0;
    std::size_t nextEvent_ = 0;
    unsigned plays_ = 0;
    float time_ = 0;
    bool finished_ = false;
};

} // namespace zestivo
