/*
 * Carries out web GETs through the platform's network and hands each result to the request object
 * that asked for it. The constructor files the shared outcome in `underWay` under a fresh id, the
 * per-frame poll takes it out again and fills it in, and the destructor cancels whatever is still
 * filed there.
 */
#include "engine/system/web.h"

#include <algorithm>
#include <cctype>

#include "engine/core/run_local.h"
#include "engine/frame_steps.h"
#include "engine/platform.h"

namespace zestivo {
namespace {

int lastRequest = 0;
RunLocal<std::map<int, std::shared_ptr<WebRequest::Outcome>>> underWay;

bool hasScheme(std::string_view address, std::string_view scheme) {
    const auto lowered = [](unsigned char letter) { return std::tolower(letter); };
    return address.size() > scheme.size() &&
           std::ranges::equal(address.substr(0, scheme.size()), scheme, {}, lowered);
}

} // namespace

WebRequest::WebRequest(const std::string& address, float timeoutSeconds) : id_(++lastRequest) {
    if (!isWebAddress(address)) {
        *outcome_ = {.done = true, .response = {.error = "not an http or https address"}};
        return;
    }
    underWay->emplace(id_, outcome_);
    platform().network.get(id_, address, timeoutSeconds);
}

WebRequest::~WebRequest() {
    // Nothing is erased for a finished or refused request, so the network is not asked to cancel
    // those.
    if (underWay->erase(id_) > 0) {
        platform().network.cancel(id_);
    }
}

bool isWebAddress(std::string_view address) {
    const bool hasControlCharacter =
        std::ranges::any_of(address, [](unsigned char c) { return std::iscntrl(c); });
    return !hasControlCharacter && (hasScheme(address, "http://") || hasScheme(address, "https://"));
}

bool isInternetReachable() {
    return platform().network.isReachable();
}

void steps::pollWebRequests() {
    if (underWay->empty()) {
        return;
    }
    for (Network::Finished& finished : platform().network.poll()) {
        // An id whose request was destroyed meanwhile is no longer filed, and its response is
        // dropped.
        if (const auto request = underWay->extract(finished.id)) {
            *request.mapped() = {.done = true, .response = std::move(finished.response)};
        }
    }
}

} // namespace zestivo
