#pragma once

#include <string>

namespace zestivo {

/// What differs between installations. An empty address means that no request is made and no page is opened.
struct Settings {
    std::string indexUrl;
    std::string timeServerUrl;
    /// A host name, with or without its scheme.
    std::string storeHost;
    std::string socialPageUrl;
    std::string policyUrl;
    std::string feedbackUrl;

    std::string engineAdId = "0000000";
    std::string adNetworkKey = std::string(86, '0');
    /// A third ad service's identifiers, which are stored but show no ad.
    std::string spareAdAppId;
    std::string spareAdInterstitialId;
    std::string spareAdRewardedId;

    bool testMode = false;

    /// The game's page in the store; empty without a store host.
    std::string storePageUrl() const;
};

/// Reads a JSON object with any of the names above. Throws std::runtime_error with one line that names the
/// file and what is wrong with it.
Settings loadSettings(const std::string& path);

/// The defaults until useSettings() is called. They belong to the process, so they can be set before a run.
const Settings& settings();
void useSettings(Settings chosen);

} // namespace zestivo
