/*
 * Loads the settings file in one pass: read parses the JSON, and apply checks each member and
 * copies it into a Settings that began with the defaults. The first bad member throws, so a
 * half-filled object never reaches the caller. Loading does not put the settings in force; that
 * takes useSettings, after which settings() returns them.
 */
#include "data/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/system/web.h"

namespace zestivo {
namespace {

using nlohmann::json;

enum class Form {
    AnyText,
    Address,
    /// A store's host, which becomes part of an address: with or without its scheme, and with no path.
    HostName,
};

struct TextSetting {
    std::string_view name;
    std::string Settings::*field;
    Form form = Form::AnyText;
};

// Names outside this table are refused, apart from testMode, which is a boolean and has its own
// branch in apply.
constexpr TextSetting kTextSettings[] = {
    {.name = "indexUrl", .field = &Settings::indexUrl, .form = Form::Address},
    {.name = "timeServerUrl", .field = &Settings::timeServerUrl, .form = Form::Address},
    {.name = "socialPageUrl", .field = &Settings::socialPageUrl, .form = Form::Address},
    {.name = "policyUrl", .field = &Settings::policyUrl, .form = Form::Address},
    {.name = "feedbackUrl", .field = &Settings::feedbackUrl, .form = Form::Address},
    {.name = "storeHost", .field = &Settings::storeHost, .form = Form::HostName},
    {.name = "engineAdId", .field = &Settings::engineAdId},
    {.name = "adNetworkKey", .field = &Settings::adNetworkKey},
    {.name = "spareAdAppId", .field = &Settings::spareAdAppId},
    {.name = "spareAdInterstitialId", .field = &Settings::spareAdInterstitialId},
    {.name = "spareAdRewardedId", .field = &Settings::spareAdRewardedId},
};

Settings current;

// store.example:8080 passes, as letters, digits, dots, hyphens and colons are allowed.
// store.example/apps fails on the slash, and a scheme with nothing after it fails for being empty.
bool isHostName(std::string_view text) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (text.starts_with(scheme)) {
            text.remove_prefix(scheme.size());
        }
    }
    // std::isalnum is not defined for an arbitrary negative char, so the letter is taken as
    // unsigned.
    const auto isHostLetter = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '.' || letter == '-' || letter == ':';
    };
    return !text.empty() && std::ranges::all_of(text, isHostLetter);
}

void require(bool holds, const std::string& name, std::string_view complaint) {
    if (!holds) {
        // Quoted as JSON, so that a name with a line break still makes one line.
        throw std::runtime_error(fmt::format("{} {}", json(name).dump(), complaint));
    }
}

void apply(Settings& loaded, const std::string& name, const json& value) {
    if (name == "testMode") {
        require(value.is_boolean(), name, "must be true or false");
        loaded.testMode = value.get<bool>();
        return;
    }
    const auto* setting = std::ranges::find(kTextSettings, name, &TextSetting::name);
    // Must hold before setting is used below, since an unknown name leaves it one past the table.
    require(setting != std::end(kTextSettings), name, "is not a setting");
    require(value.is_string(), name, "must be a text");
    const auto text = value.get<std::string>();
    // An empty text passes in any form, since that is how an address is left out.
    if (!text.empty() && setting->form == Form::Address) {
        require(isWebAddress(text), name, "must be empty or an http or https address");
    }
    if (!text.empty() && setting->form == Form::HostName) {
        require(isHostName(text), name, "must be empty or a host name, such as store.example");
    }
    loaded.*setting->field = text;
}

Settings read(const std::string& path) {
    std::ifstream file(path);
    // On some systems a directory opens like a file and fails only when read, so it is ruled out
    // here.
    if (!file || std::filesystem::is_directory(path)) {
        throw std::runtime_error("cannot be read");
    }
    const json document = json::parse(file);
    if (!document.is_object()) {
        throw std::runtime_error("must hold a JSON object");
    }
    Settings loaded;
    for (const auto& [name, value] : document.items()) {
        apply(loaded, name, value);
    }
    return loaded;
}

} // namespace

std::string Settings::storePageUrl() const {
    if (storeHost.empty()) {
        return {};
    }
    return fmt::format("{}{}/store/apps/details?id=com.orvandel", isWebAddress(storeHost) ? "" : "https://",
                       storeHost);
}

Settings loadSettings(const std::string& path) {
    try {
        return read(path);
    } catch (const json::parse_error& error) {
        // Gives the position instead of the library's message. This handler stands first because
        // parse_error is a std::exception too.
        throw std::runtime_error(fmt::format("{}: not valid JSON at byte {}", path, error.byte));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

const Settings& settings() {
    // The reference follows later calls of useSettings, which assigns to the same object, so a
    // view of one of its texts must not be kept across such a call.
    return current;
}

void useSettings(Settings chosen) {
    current = std::move(chosen);
}

} // namespace zestivo
