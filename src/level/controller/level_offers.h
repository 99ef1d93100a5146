#pragma once

#include "level/main_game_controller.h"

namespace zestivo {

namespace analytics {
enum class GemsFor;
enum class Offer;
} // namespace analytics

/// The offers that stop the game and ask for gems: to go on after breaking a ban, and for more time.
class LevelOffers {
public:
    using Ban = MainGameController::GameOverReason;

    explicit LevelOffers(MainGameController& game) : game_(game) {}

    /// Once a frame.
    void watchTheBin();

    bool offerContinue(Ban ban);
    void ContinueWithGems();
    void HideGameFinishMsg();

    void offerMoreTime();
    void buyMoreTime();
    void refuseMoreTime();

    /// Closes whatever is open, as the level ends.
    void withdrawAll();

private:
    bool isOpen(std::string_view panel) const;
    bool isContinueOfferOpen() const;
    /// Opens the gem shop when the player is short.
    bool pay(int gems, analytics::GemsFor purpose) const;
    void closeContinueOffers(analytics::Offer answer);
    void closeTimeOffer(analytics::Offer answer);

    MainGameController& game_;
};

} // namespace zestivo
