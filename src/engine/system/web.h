#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zestivo {

/// How a web request ended.
struct WebResponse {
    /// Empty after a success; an HTTP status of 400 or more is an error too.
    std::string error;
    /// 0 when no server answered.
    int status = 0;
    std::string body;
    /// Names are in lower case.
    std::map<std::string, std::string> headers;
};

/// One GET, under way from its construction and abandoned at its destruction:
///     const WebRequest request(address, timeoutSeconds);
///     co_await waitUntil([&] { return request.isDone(); });
/// An address that is not http or https has failed at once.
class WebRequest {
public:
    WebRequest(const std::string& address, float timeoutSeconds);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    bool isDone() const { return outcome_->done; }
    bool succeeded() const { return isDone() && response().error.empty(); }
    const WebResponse& response() const { return outcome_->response; }

    /// Shared with the engine, which fills it in at the start of a frame.
    struct Outcome {
        bool done = false;
        WebResponse response;
    };

private:
    int id_;
    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
};

bool isWebAddress(std::string_view address);
bool isInternetReachable();

} // namespace zestivo
