/*
 * Serves pages from a map over HTTP on a thread of its own. The constructor returns once the
 * server runs; the destructor first releases the delayed answers, then stops the server and joins
 * the thread. The test and the request handlers share the pages, so each access takes the mutex.
 */
#include "support/config_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <future>

namespace zestivo {

struct ConfigServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::promise<void> stop;
    // Made from `stop`, so it has to be declared after it.
    std::shared_future<void> stopped = stop.get_future();
    std::mutex mutex;
    std::map<std::string, Page> pages;

    // Returns a copy, so the lock is free again before the handler waits out a delay.
    Page pageAt(const std::string& name) {
        const std::scoped_lock lock(mutex);
        return pages.contains(name) ? pages.at(name) : Page{.status = 404};
    }
};

ConfigServer::ConfigServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.server.set_keep_alive_max_count(1);
    state.server.Get("/(.*)", [&state](const httplib::Request& request, httplib::Response& response) {
        const Page page = state.pageAt(request.matches[1]);
        // Returns early once the destructor sets `stop`. Each request waits on its own copy of the
        // future, as threads should not share one.
        std::shared_future(state.stopped).wait_for(std::chrono::duration<double>(page.delaySeconds));
        response.status = page.status;
        if (!page.date.empty()) {
            response.set_header("Date", page.date);
        }
        response.set_content(page.body, "application/octet-stream");
    });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // After a failed bind the port is not positive, and waiting for the server to run would never
    // end.
    while (state.port > 0 && !state.server.is_running()) {
        std::this_thread::yield();
    }
}

ConfigServer::~ConfigServer() {
    state_->stop.set_value();
    state_->server.stop();
    state_->thread.join();
}

std::string ConfigServer::addressOf(const std::string& name) const {
    return fmt::format("http://127.0.0.1:{}/{}", state_->port, name);
}

void ConfigServer::serve(const std::string& name, Page page) {
    const std::scoped_lock lock(state_->mutex);
    state_->pages[name] = std::move(page);
}

std::string plistText(const PlistDictionary& dictionary) {
    std::string text = "<plist><dict>\n";
    for (const auto& [key, value] : dictionary) {
        text += fmt::format("<key>{}</key><string>{}</string>\n", key, value);
    }
    return text + "</dict></plist>\n";
}

} // namespace zestivo
