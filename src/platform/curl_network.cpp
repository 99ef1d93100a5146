/*
 * Runs web requests side by side on one libcurl multi handle. get() adds a transfer under an id,
 * poll() moves the transfers on and hands out those that have ended, and cancel() drops one by
 * erasing it. A transfer joins the multi handle when it is constructed and leaves it when it is
 * destroyed, so the map decides what is under way. Ended transfers stay in the map until poll()
 * collects them.
 */
#include "platform/curl_network.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>

namespace zestivo {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
constexpr int kFirstErrorStatus = 400;
/// For a request that names no time-out.
constexpr float kDefaultTimeoutSeconds = 60;

std::string lowerCase(std::string text) {
    // std::tolower() is undefined for negative values other than EOF, which a plain char can hold,
    // hence the unsigned parameter.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// getifaddrs() can list an interface without an address, so the pointer is checked before its
// family is read.
bool leadsOutside(const ifaddrs& interface) {
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return (family == AF_INET || family == AF_INET6) && (interface.ifa_flags & IFF_RUNNING) &&
           !(interface.ifa_flags & IFF_LOOPBACK);
}

} // namespace

/// One request, which is part of the multi handle for as long as it lives.
class CurlNetwork::Transfer {
public:
    Transfer(CURLM* multi, const std::string& address, float timeoutSeconds) : multi_(multi) {
        const std::chrono::duration<float> timeout(timeoutSeconds > 0 ? timeoutSeconds
                                                                      : kDefaultTimeoutSeconds);
        curl_easy_setopt(easy_, CURLOPT_URL, address.c_str());
        // Rounded up, because libcurl takes 0 as no limit at all: 0.0004 seconds become 1
        // millisecond.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS,
                         long{std::chrono::ceil<std::chrono::milliseconds>(timeout).count()});
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy_, CURLOPT_USERAGENT, "Zestivo");
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up waits for a name look-up that hangs, and the frame with it.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_, easy_);
    }

    // libcurl keeps `this` as the target of receive(), so a transfer must stay at one address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The easy handle has to leave the multi handle before it is cleaned up.
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    bool uses(const CURL* easy) const { return easy == easy_; }

    // Called once, when the transfer has ended, since it moves the body out. A failed transfer
    // yields an error and no body; a status such as 404 yields an error together with the body.
    WebResponse finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        WebResponse response{.status = static_cast<int>(status), .headers = lastHeaders()};
        if (result != CURLE_OK) {
            response.error =
                result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
            return response;
        }
        if (status >= kFirstErrorStatus) {
            response.error = fmt::format("HTTP status {}", status);
        }
        response.body = std::move(body_);
        return response;
    }

private:
    // Refuses the chunk that would exceed the limit instead of cutting it short. libcurl then ends
    // the transfer with CURLE_WRITE_ERROR, which finish() puts into words. The unnamed size is 1
    // by libcurl's contract, so `count` is in bytes.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->body_;
        if (body.size() + count > kMaxBodyBytes) {
            return CURL_WRITEFUNC_ERROR;
        }
        body.append(bytes, count);
        return count;
    }

    /// Those of the answer at the end of the redirects.
    std::map<std::string, std::string> lastHeaders() const {
        constexpr int kLastRequest = -1;
        std::map<std::string, std::string> headers;
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(easy_, CURLH_HEADER, kLastRequest, header))) {
            // HTTP header names ignore case, so lower-case keys make look-ups dependable. When a
            // name repeats, the last value stays.
            headers[lowerCase(header->name)] = header->value;
        }
        return headers;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    std::string body_;
};

CurlNetwork::CurlNetwork() : multi_(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {}

// Defaulted here because destroying the map needs the complete Transfer. Members are destroyed in
// reverse order of declaration, so the transfers leave the multi handle before it is cleaned up.
CurlNetwork::~CurlNetwork() = default;

void CurlNetwork::get(int id, const std::string& address, float timeoutSeconds) {
    if (!multi_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(curl_multi_init());
    }
    // A request under an id that is still in use replaces the earlier one, which then never shows
    // up in poll().
    transfers_[id] = std::make_unique<Transfer>(multi_.get(), address, timeoutSeconds);
}

void CurlNetwork::cancel(int id) {
    transfers_.erase(id);
}

std::vector<Network::Finished> CurlNetwork::poll() {
    std::vector<Finished> finished;
    if (transfers_.empty()) {
        return finished;
    }
    advance();
    int unread = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &unread)) {
        const auto ended = std::ranges::find_if(
            transfers_, [&](const auto& entry) { return entry.second->uses(message->easy_handle); });
        // The result is read before the erase, because the message does not outlive the removal of
        // its easy handle.
        finished.push_back({ended->first, ended->second->finish(message->data.result)});
        transfers_.erase(ended);
    }
    // Transfers end in whatever order the network brings; sorting hands them out by id.
    std::ranges::sort(finished, {}, &Finished::id);
    return finished;
}

bool CurlNetwork::isReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool connected = false;
    for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next) {
        connected = connected || leadsOutside(*interface);
    }
    freeifaddrs(interfaces);
    return connected;
}

void CurlNetwork::waitForAnswers(std::chrono::milliseconds limit) {
    constexpr int kSliceMilliseconds = 2;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // advance() comes before the look at the clock, so even a limit of zero moves the transfers on
    // once.
    while (!transfers_.empty() && advance() > 0 && std::chrono::steady_clock::now() < deadline) {
        curl_multi_poll(multi_.get(), nullptr, 0, kSliceMilliseconds, nullptr);
    }
}

int CurlNetwork::advance() {
    int underWay = 0;
    curl_multi_perform(multi_.get(), &underWay);
    return underWay;
}

} // namespace zestivo
