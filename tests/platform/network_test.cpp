#include <gmock/gmock.h>
#include <httplib.h>

#include <fstream>
#include <future>

#include "platform/curl_network.h"
#include "playtest/child_process.h"
#include "playtest/temporary_folder.h"

namespace zestivo {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

class Web : public testing::Test {
protected:
    Web() {
        server.Get(R"(/bytes/(\d+))", [](const Request& request, Response& response) {
            response.set_header("X-Kitchen", "open");
            response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
        });
        server.Get("/endless", [](const Request&, Response& response) {
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string chunk(100'000, 'x');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server.Get("/go", [](const Request& request, Response& response) {
            response.set_header("X-Stale", "yes");
            response.set_redirect(request.has_param("to") ? request.get_param_value("to") : "/go");
        });
        server.Get("/hang", [this](const Request&, Response&) { testEnded.wait(); });
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        eventually([this] { return server.is_running(); });
    }

    ~Web() override {
        endOfTest.set_value();
        network.reset();
        server.stop();
        serving.join();
    }

    WebResponse fetch(const std::string& address, float timeoutSeconds = 60) {
        network->get(1, address, timeoutSeconds);
        network->waitForAnswers(std::chrono::minutes(2));
        return network->poll().at(0).response;
    }

    std::promise<void> endOfTest;
    std::shared_future<void> testEnded = endOfTest.get_future();
    httplib::Server server;
    std::thread serving;
    std::string base;
    std::optional<CurlNetwork> network{std::in_place};
};

TEST_F(Web, FollowsARedirectAndGivesTheLastAnswer) {
    const WebResponse response = fetch(base + "/go?to=/bytes/3");
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "xxx");
    EXPECT_EQ(response.headers.at("x-kitchen"), "open");
    EXPECT_FALSE(response.headers.contains("x-stale"));
}

TEST_F(Web, TakesABodyOfTwoMebibytesAndNoMore) {
    EXPECT_EQ(fetch(base + "/bytes/2097152").body.size(), 2097152);
    EXPECT_THAT(fetch(base + "/bytes/2097153").error, HasSubstr("too large"));
    EXPECT_THAT(fetch(base + "/endless").error, HasSubstr("too large"));
}

TEST_F(Web, ReportsWhatWentWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {base + "/missing", "404"},
        {base + "/go", "redirects"},
        {base + "/go?to=file:///etc/passwd", "protocol"},
        {base + "/go?to=ftp://127.0.0.1:1/", "protocol"},
        {"file:///etc/passwd", "protocol"},
        {"http://127.0.0.1:1/", "connect"},
    };
    for (const auto& [address, error] : cases) {
        const WebResponse response = fetch(address);
        EXPECT_THAT(response.error, HasSubstr(error)) << address;
        EXPECT_EQ(response.body, "") << address;
    }
    EXPECT_THAT(fetch(base + "/hang", 0.1f).error, HasSubstr("Timeout"));
}

TEST_F(Web, AHangingRequestHoldsUpNoOtherAndCanBeCancelled) {
    network->get(1, base + "/hang", 60);
    network->get(2, base + "/bytes/1", 60);
    std::vector<Network::Finished> finished;
    ASSERT_TRUE(eventually([&] { return !(finished = network->poll()).empty(); }));
    EXPECT_EQ(finished.at(0).id, 2);
    network->cancel(1);
    EXPECT_EQ(fetch(base + "/bytes/2").body, "xx");
}

/// A certificate that nobody vouches for, made for this test and valid for a hundred years.
constexpr std::string_view kSelfSignedCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUeAsoXDZBGI4vHJXY3SVqPR0L20MwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTEwMzMyMFoYDzIxMjYxMjA1
MTAzMzIwWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAATbnfAlv+G0e+tQcZ7F1SKoUkPIC+lELdiFJ8t+MdYadmxGuCDpPe0C
hU7GmzPeJB+lqA4Oy+PSOnXCqj3rlYgko2QwYjAdBgNVHQ4EFgQUdPRlxG0vMaVZ
EAN4CSkrRHV7q4owHwYDVR0jBBgwFoAUdPRlxG0vMaVZEAN4CSkrRHV7q4owDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IQDmYyB6lAdQXlXdREUDwUu4hg3wCcLBd8pa4ph7TseUSAIgRDjpNfWlr/+WmLhq
ErdqHMk6WzDL1cZcZGUvbMUgbo0=
-----END CERTIFICATE-----)";
constexpr std::string_view kItsKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQglIPYziRuka2eUN/U
jKJ+dpqpoJumz/Q9dV4oHHqGoo+hRANCAATbnfAlv+G0e+tQcZ7F1SKoUkPIC+lE
LdiFJ8t+MdYadmxGuCDpPe0ChU7GmzPeJB+lqA4Oy+PSOnXCqj3rlYgk
-----END PRIVATE KEY-----)";

TEST(WebOverTls, RefusesACertificateThatNobodyVouchesFor) {
    const TemporaryFolder folder;
    std::ofstream(folder.path() / "certificate.pem") << kSelfSignedCertificate;
    std::ofstream(folder.path() / "key.pem") << kItsKey;
    httplib::SSLServer server((folder.path() / "certificate.pem").c_str(),
                              (folder.path() / "key.pem").c_str());
    ASSERT_TRUE(server.is_valid());
    server.Get("/", [](const Request&, Response& response) { response.set_content("secret", "text/plain"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    eventually([&] { return server.is_running(); });

    CurlNetwork network;
    network.get(1, "https://127.0.0.1:" + std::to_string(port) + "/", 60);
    network.waitForAnswers(std::chrono::minutes(1));
    const WebResponse response = network.poll().at(0).response;
    EXPECT_THAT(response.error, HasSubstr("certificate"));
    EXPECT_EQ(response.body, "");

    server.stop();
    serving.join();
}

} // namespace
} // namespace zestivo
