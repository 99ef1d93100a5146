#pragma once

namespace zestivo {

class MainGameController;

/// Counts a timed level down, on its label and with the bell of the last seconds.
class LevelClock {
public:
    explicit LevelClock(MainGameController& game) : game_(game) {}

    /// Once a frame, for as long as the level is not finished.
    void tick();
    /// Once a frame.
    void ringWhenDue();

    bool isStopped() const { return stopped_; }
    bool isInLastSecond() const { return isRunningDown() && seconds_ == 1; }
    bool isUp() const { return isRunningDown() && seconds_ <= 0; }

private:
    bool isRunningDown() const;
    void showTime() const;

    MainGameController& game_;
    int seconds_ = 0;
    bool stopped_ = false;
    bool ringing_ = false;
};

} // namespace zestivo
