/*
 * Writes JSON text to a settings file in the device's data folder, has loadSettings read it, and
 * checks either the resulting values or the exact message of the exception. Each load() replaces
 * the file, so a test can go through several texts in turn. Failures share one form, the path
 * followed by what is wrong.
 */
#include "data/settings.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/engine_test.h"

namespace zestivo {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

class SettingsFile : public EngineTest {
protected:
    Settings load(std::string_view text) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before loadSettings opens it.
        std::ofstream(path) << text;
        return loadSettings(path);
    }

    const std::string path = device.dataFolder() + "/settings.json";
};

TEST_F(SettingsFile, OverridesOnlyWhatItNames) {
    const Settings loaded =
        load(R"({"storeHost": "store.test", "policyUrl": "https://a.test/p", "testMode": true})");
    EXPECT_EQ(loaded.storePageUrl(), "https://store.test/store/apps/details?id=com.orvandel");
    EXPECT_EQ(loaded.policyUrl, "https://a.test/p");
    EXPECT_TRUE(loaded.testMode);
    EXPECT_EQ(loaded.indexUrl, "");
    EXPECT_EQ(load("{}").storePageUrl(), "");
    // A host that brings its own scheme keeps it, while the bare store.test above got https in
    // front.
    EXPECT_EQ(load(R"({"storeHost": "http://127.0.0.1:8080"})").storePageUrl(),
              "http://127.0.0.1:8080/store/apps/details?id=com.orvandel");
}

TEST_F(SettingsFile, SaysInOneLineWhatIsWrong) {
    // Must run before the first load(), which creates the file.
    EXPECT_THAT([&] { loadSettings(path); },
                ThrowsMessage<std::runtime_error>(StrEq(path + ": cannot be read")));
    // Bytes count from 1, so the comma in the first text is byte 2.
    const std::pair<std::string_view, std::string> cases[] = {
        {"{,", "not valid JSON at byte 2"},
        {"[]", "must hold a JSON object"},
        {R"({"index\nUrl": ""})", R"("index\nUrl" is not a setting)"},
        {R"({"testMode": 1})", R"("testMode" must be true or false)"},
        {R"({"engineAdId": 1234567})", R"("engineAdId" must be a text)"},
        {R"({"indexUrl": "file:///etc/passwd"})", R"("indexUrl" must be empty or an http or https address)"},
        {R"({"storeHost": "ftp://store.test"})",
         R"("storeHost" must be empty or a host name, such as store.example)"},
        {R"({"storeHost": "store.test/?id=x#"})",
         R"("storeHost" must be empty or a host name, such as store.example)"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { load(row.first); },
                    ThrowsMessage<std::runtime_error>(StrEq(path + ": " + row.second)));
    }
}

} // namespace
} // namespace zestivo
