#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/remote/plist.h"

namespace zestivo {

/// A real web server on loopback that hands out the remote configuration and the date.
class ConfigServer {
public:
    struct Page {
        std::string body;
        int status = 200;
        /// A long delay is cut short when the server stops.
        float delaySeconds = 0;
        /// The "date" header, unless it is empty.
        std::string date{};
    };

    ConfigServer();
    ~ConfigServer();

    std::string addressOf(const std::string& name) const;
    void serve(const std::string& name, Page page);

private:
    struct State;
    std::unique_ptr<State> state_;
};

std::string plistText(const PlistDictionary& dictionary);

} // namespace zestivo
