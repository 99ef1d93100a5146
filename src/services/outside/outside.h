#pragma once

#include <memory>

namespace zestivo {

class AdNetwork;
class EngineAdService;
class EventLog;
class NotificationService;
class ScoreService;
class SocialNetwork;

/// The services beyond the game. Every run begins with the local stand-ins; a port to a phone, or a test,
/// puts its own in their place before the first scene loads.
struct OutsideServices {
    std::shared_ptr<EngineAdService> engineAds;
    std::shared_ptr<AdNetwork> adNetwork;
    std::shared_ptr<EventLog> events;
    std::shared_ptr<SocialNetwork> social;
    std::shared_ptr<ScoreService> scores;
    std::shared_ptr<NotificationService> notifications;
};

OutsideServices& outside();

} // namespace zestivo
