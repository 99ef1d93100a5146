/*
 * Holds the one set of services that callers reach through outside(). The set is built on the
 * first call and handed out by reference, so a member replaced by one caller is what later callers
 * in the same run get.
 */
#include "services/outside/outside.h"

#include <optional>

#include "engine/core/run_local.h"
#include "services/stand_ins/event_file.h"
#include "services/stand_ins/house_ads.h"
#include "services/stand_ins/local_profile.h"
#include "services/stand_ins/notification_file.h"
#include "services/stand_ins/score_file.h"

namespace zestivo {
namespace {

RunLocal<std::optional<OutsideServices>> ofThisRun;

OutsideServices localStandIns() {
    return {
        .engineAds = std::make_shared<HouseEngineAds>(),
        .adNetwork = std::make_shared<HouseAdNetwork>(),
        .events = std::make_shared<EventFile>(),
        .social = std::make_shared<LocalProfile>(),
        .scores = std::make_shared<ScoreFile>(),
        .notifications = std::make_shared<NotificationFile>(),
    };
}

} // namespace

OutsideServices& outside() {
    std::optional<OutsideServices>& services = *ofThisRun;
    // Only an empty slot is filled, so services put in place earlier are kept.
    if (!services) {
        services = localStandIns();
    }
    return *services;
}

} // namespace zestivo
