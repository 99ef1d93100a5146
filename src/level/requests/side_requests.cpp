/*
 * A press on the station makes the request that its number selects and copies the number onto it,
 * so that the drop can tell the customer what arrived.
 */
#include "level/requests/side_requests.h"

#include "common/audio/sfx_player.h"
#include "common/tags.h"
#include "level/serving/customer_choice.h"

namespace zestivo {
namespace {

constexpr float kRestSeconds = 1;

} // namespace

void SideRequestsController::onFrame() {
    if (resting_.isRunning() || !Treat::isAskedOf(object())) {
        return;
    }
    const Template& request = sideRequestsArray.at(sideReqID - 1);
    Treat::handOut(request, object(), tags::kCarriedSideRequest)->get<SideRequestMover>()->sideReqID =
        sideReqID;
    if (const Handle<AudioSource> source = object().get<AudioSource>()) {
        SfxPlayer::playOn(*source, itemPick);
    }
    // The callback is empty because the running timer is itself the rest, tested at the top.
    resting_ = after(kRestSeconds, [] {});
}

void SideRequestMover::onDropped() {
    if (const auto customer = lastCustomerWith(&CustomerController::isCloseEnoughToSideRequest)) {
        customer->receiveSideRequest(sideReqID);
    }
}

} // namespace zestivo
