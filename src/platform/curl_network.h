#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "engine/platform.h"

namespace zestivo {

/// Web requests through libcurl: http and https only, also across redirects, with verified certificates.
class CurlNetwork final : public Network {
public:
    static constexpr std::size_t kMaxBodyBytes = 2 * 1024 * 1024;

    CurlNetwork();
    ~CurlNetwork() override;

    void get(int id, const std::string& address, float timeoutSeconds) override;
    void cancel(int id) override;
    std::vector<Finished> poll() override;
    /// Whether the machine is connected to any network.
    bool isReachable() override;

    /// Blocks until no request is under way, or for this long.
    void waitForAnswers(std::chrono::milliseconds limit);

private:
    class Transfer;

    /// Lets every transfer do what it can without waiting, and tells how many go on.
    int advance();

    /// libcurl's multi handle. It is made by the first request, since most runs never make one.
    std::unique_ptr<void, void (*)(void*)> multi_;
    std::map<int, std::unique_ptr<Transfer>> transfers_;
};

} // namespace zestivo
