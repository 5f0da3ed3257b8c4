// SPDX-License-Identifier: Apache-2.0
// What a single request sends, and what its answer may be.
#include "Platform/URLLoading/HeldBytes.h"
#include "Tests/Platform/URLLoadingFixture.h"
#include "Tests/Support/ScriptedServer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <sys/resource.h>

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

namespace lodestar::test
{

using namespace std::chrono_literals;

TEST_F(URLLoadingTest, RequestCarriesItsOwnFieldsAndNoOthers)
{
    simulator::SimulatorProcess simulator{{}};
    const std::string host = "Host: " + simulator.address() + ":12443";
    logOn(simulator);
    simulator.clearRequests();

    URLRequest get = consoleRequest(simulator.address(), "/rest/api/a?b=c");
    get.headers.setValue("X-API-Session", "key\r\nX-Smuggled: 1\n");
    get.headers.addValue("x-two", "1");
    get.headers.addValue("X-Two", "2");
    get.headers.setValue("X-Empty", "");
    get.headers.setValue("X-Gone", "1");
    get.headers.removeValue("x-gone");
    URLRequest put = consoleRequest(simulator.address(), "/rest/api/put");
    put.method = "PUT";
    put.headers.setValue("Accept", "a/b");
    put.headers.setValue("Content-Type", "c/d");
    put.body = std::string(2'000'000, '&') + std::string("\0end", 4);
    ASSERT_TRUE(loadAsynchronously(get).ok());
    ASSERT_TRUE(sendSynchronousRequest(get).ok());
    ASSERT_TRUE(loadAsynchronously(put).ok());

    const auto requests = simulator.requests();
    ASSERT_EQ(requests.size(), 3U);
    for (const auto& request : {requests[0], requests[1]}) {
        EXPECT_EQ(request.method + " " + request.path, "GET /rest/api/a?b=c");
        EXPECT_THAT(request.headers, ElementsAre(host, "X-API-Session: key  X-Smuggled: 1 ", "x-two: 1, 2",
                                                 "X-Empty:", "Accept-Encoding: gzip, deflate"));
        EXPECT_EQ(request.body, "");
    }
    EXPECT_EQ(requests[2].method, "PUT");
    EXPECT_THAT(requests[2].headers, ElementsAre(host, "Accept: a/b", "Content-Type: c/d",
                                                 "Accept-Encoding: gzip, deflate", "Content-Length: 2000004"));
    EXPECT_EQ(requests[2].body, put.body);
}

TEST_F(URLLoadingTest, AnswersComeWholeWhateverTheirForm)
{
    simulator::Settings settings;
    settings.feedBytes = 300'000;
    simulator::SimulatorProcess simulator(settings);
    const std::string key = logOn(simulator);
    const Result<URLLoad> packed = loadAsynchronously(feedRequest(simulator, key));
    ASSERT_TRUE(packed.ok());
    EXPECT_EQ(packed.value().response.headers.value("content-encoding"), "gzip");
    EXPECT_EQ(packed.value().response.statusCode, 200);
    EXPECT_GT(packed.value().body.size(), 250'000U);
    EXPECT_TRUE(packed.value().body.ends_with("</feed>\n") || packed.value().body.ends_with("</feed>"));
    URLRequest plainRequest = feedRequest(simulator, key);
    plainRequest.headers.setValue("Accept-Encoding", "identity");
    const Result<URLLoad> plain = loadAsynchronously(plainRequest);
    simulator.setFault("chunked:All");
    const Result<URLLoad> chunked = sendSynchronousRequest(plainRequest);
    const Result<URLLoad> packedChunks = connect(feedRequest(simulator, key), Answer::Accept)->outcome();
    ASSERT_TRUE(plain.ok() && chunked.ok() && packedChunks.ok());
    EXPECT_EQ(plain.value().body, packed.value().body);
    EXPECT_EQ(plain.value().response.expectedContentLength, static_cast<std::int64_t>(plain.value().body.size()));
    EXPECT_EQ(chunked.value().body, plain.value().body);
    EXPECT_EQ(chunked.value().response.expectedContentLength, -1);
    EXPECT_EQ(packedChunks.value().body, plain.value().body);
    m_queue.waitUntilAllOperationsAreFinished();
    EXPECT_EQ(HeldBytes::total(), 0U);
}

TEST_F(URLLoadingTest, CutAnswersAreFailures)
{
    simulator::Settings settings;
    settings.feedBytes = 200'000;
    simulator::SimulatorProcess simulator(settings);
    const std::string key = logOn(simulator);
    for (const std::string fault : {"cutBody", "cutChunk", "cutGzip", "reset"}) {
        simulator.setFault(fault + ":ManagedSystem");
        EXPECT_EQ(codeOf(loadAsynchronously(feedRequest(simulator, key))), URLErrorCode::NetworkConnectionLost)
            << fault;
        EXPECT_EQ(codeOf(sendSynchronousRequest(feedRequest(simulator, key))), URLErrorCode::NetworkConnectionLost);
        const auto delegate = connect(feedRequest(simulator, key), Answer::Accept);
        EXPECT_EQ(codeOf(delegate->outcome()), URLErrorCode::NetworkConnectionLost);
        simulator.clearFaults();
    }
    EXPECT_TRUE(loadAsynchronously(feedRequest(simulator, key)).ok());
    m_queue.waitUntilAllOperationsAreFinished();
    EXPECT_EQ(HeldBytes::total(), 0U);
}

TEST_F(URLLoadingTest, OddAnswersAreUnderstoodOrRefused)
{
    struct Case {
        const char* answer;
        ScriptedServer::Ending ending;
        std::variant<std::string, URLErrorCode> expected;
    };
    using enum ScriptedServer::Ending;
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nwhole", Notice, "whole"},
        {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nwho", Silent, URLErrorCode::NetworkConnectionLost},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nwhole", Silent, "whole"},
        {"HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n", Silent, ""},
        {"HTTP/1.1 100 Continue\r\nX-Early: 1\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\na", Notice, "a"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\nContent-Encoding: gzip\r\n\r\n", Notice, ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Encoding: br\r\n\r\nabc", Notice,
         URLErrorCode::BadServerResponse},
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Encoding: gzip\r\n\r\nabc", Notice,
         URLErrorCode::BadServerResponse},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\nabc", Silent, URLErrorCode::DataLengthExceedsMaximum},
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\ncontent-length: 3\r\n\r\nabc", Notice,
         URLErrorCode::BadServerResponse},
        {"HTTP/1.1 200 OK\r\nContent-Length: 3, 0\r\n\r\nabc", Notice, URLErrorCode::BadServerResponse},
        {"220 mail ready\r\n", Notice, URLErrorCode::BadURL},
        {"", Notice, URLErrorCode::NetworkConnectionLost},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.answer);
        const ScriptedServer server(one.answer, one.ending);
        URLRequest request;
        request.url = server.url();
        const Result<URLLoad> load = connect(request, Answer::Accept)->outcome();
        if (const auto* const body = std::get_if<std::string>(&one.expected)) {
            ASSERT_TRUE(load.ok()) << description(load.error());
            EXPECT_EQ(load.value().body, *body);
            EXPECT_EQ(load.value().response.headers.value("X-Early"), std::nullopt);
        } else {
            EXPECT_EQ(codeOf(load), std::get<URLErrorCode>(one.expected));
        }
    }
}

namespace
{

/// The most that transfers hold while it lives.
class HeldPeak
{
public:
    HeldPeak()
        : m_thread([this] {
              while (!m_stop) {
                  m_peak = std::max(m_peak.load(), HeldBytes::total());
                  std::this_thread::sleep_for(200us);
              }
          })
    {
    }
    ~HeldPeak()
    {
        m_stop = true;
        m_thread.join();
    }
    HeldPeak(const HeldPeak&) = delete;
    HeldPeak& operator=(const HeldPeak&) = delete;
    std::size_t value() const { return m_peak; }

private:
    std::atomic<bool> m_stop = false;
    std::atomic<std::size_t> m_peak = 0;
    std::thread m_thread;
};

long residentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

#if defined(__SANITIZE_THREAD__)
constexpr long residentSlack = 4'000'000; // it keeps books of every byte
#elif defined(__SANITIZE_ADDRESS__)
constexpr long residentSlack = 1'000'000; // it keeps what was freed
#else
constexpr long residentSlack = 150'000;
#endif

} // namespace

TEST_F(URLLoadingTest, HostileSizesAreCutAtTheLimits)
{
    const TransferLimits& limits = TransferLimits::shared();
    EXPECT_LE(limits.heldBytes, 192UL * 1024 * 1024);
    EXPECT_EQ(TransferLimits::ofDevice(std::size_t{2} << 30U).heldBytes, 128UL * 1024 * 1024);
    const long before = residentKilobytes();
    simulator::Settings settings;
    settings.consoles = 2;
    simulator::SimulatorProcess simulator(settings);
    const std::string key = logOn(simulator);
    const std::string goodKey = logOn(simulator, 1);
    const HeldPeak peak;
    for (const std::string fault : {"hugeBody", "hugeBody:chunked", "gzipBomb", "hugeHeaders", "endlessChunk"}) {
        simulator.setFault(fault.substr(0, fault.find(':')) + ":ManagedSystem:0");
        if (fault.ends_with(":chunked")) {
            simulator.setFault("chunked:ManagedSystem:0");
        }
        std::latch settled(3);
        std::atomic<int> refused{0};
        for (int i = 0; i < 3; ++i) {
            sendAsynchronousRequest(feedRequest(simulator, key), m_queue, [&](const Result<URLLoad>& load) {
                refused += codeOf(load) == URLErrorCode::DataLengthExceedsMaximum ? 1 : 0;
                settled.count_down();
            });
        }
        EXPECT_TRUE(loadAsynchronously(feedRequest(simulator, goodKey, 1)).ok()) << "beside " << fault;
        settled.wait();
        EXPECT_EQ(refused, 3) << fault;
        EXPECT_EQ(codeOf(sendSynchronousRequest(feedRequest(simulator, key))), URLErrorCode::DataLengthExceedsMaximum);
        EXPECT_EQ(codeOf(connect(feedRequest(simulator, key), Answer::Accept)->outcome()),
                  URLErrorCode::DataLengthExceedsMaximum);
        simulator.clearFaults();
    }
    m_queue.waitUntilAllOperationsAreFinished();
    EXPECT_EQ(HeldBytes::total(), 0U);
    EXPECT_LE(peak.value(), limits.heldBytes);
    EXPECT_LT(residentKilobytes() - before, static_cast<long>(limits.heldBytes / 1024) + residentSlack);
}

TEST_F(URLLoadingTest, ABodysLimitCountsWhatIsUnpacked)
{
    simulator::SimulatorProcess simulator{{}};
    const std::string key = logOn(simulator);
    simulator.setFault("largeGzip:All"); // 40 MB of blanks, packed into a thousandth of that
    TransferLimits::shared().bodyBytes = 8UL * 1024 * 1024;
    EXPECT_EQ(codeOf(loadAsynchronously(feedRequest(simulator, key))), URLErrorCode::DataLengthExceedsMaximum);
    EXPECT_EQ(codeOf(sendSynchronousRequest(feedRequest(simulator, key))), URLErrorCode::DataLengthExceedsMaximum);
}

TEST_F(URLLoadingTest, LargeBodiesOfManyConsolesTakeTurnsWithinTheBudget)
{
    const TransferLimits& limits = TransferLimits::shared();
    constexpr std::size_t megabyte = 1024UL * 1024;
    struct Load {
        std::string fault;
        std::size_t size;
        std::size_t bodies;
    };
    simulator::Settings settings;
    settings.consoles = 4;
    simulator::SimulatorProcess simulator(settings);
    std::vector<URLRequest> requests;
    for (int i = 0; i < settings.consoles; ++i) {
        requests.insert(requests.end(), 2, feedRequest(simulator, logOn(simulator, i), i));
    }
    for (const auto& [fault, size, bodies] : {Load{"largeFeed", 40 * megabyte, 8}, Load{"largeGzip", 40 * megabyte, 8},
                                              Load{"vastFeed", 180 * megabyte, 1}}) {
        simulator.setFault(fault + ":All");
        requests.resize(bodies);
        const long before = residentKilobytes();
        const HeldPeak peak;
        std::latch settled(std::ssize(requests));
        std::atomic<int> whole{0};
        for (const URLRequest& request : requests) {
            sendAsynchronousRequest(request, m_queue, [&](const Result<URLLoad>& load) {
                EXPECT_TRUE(load.ok()) << description(load.error());
                whole += load.ok() && load.value().body.size() >= size ? 1 : 0;
                settled.count_down();
            });
        }
        settled.wait();
        EXPECT_EQ(whole, std::ssize(requests)) << fault;
        EXPECT_LE(peak.value(), limits.heldBytes);
        EXPECT_GE(peak.value(), size / 2);
        m_queue.waitUntilAllOperationsAreFinished();
        EXPECT_EQ(HeldBytes::total(), 0U);
        EXPECT_LT(residentKilobytes() - before, static_cast<long>(limits.heldBytes / 1024) + residentSlack);
        simulator.clearFaults();
    }
}

TEST_F(URLLoadingTest, SilentAndTricklingServersAreLeftInTime)
{
    simulator::SimulatorProcess simulator{{}};
    const std::string key = logOn(simulator);
    // A byte comes each second, so that only the total limit ends the trickle.
    for (const std::string fault : {"stallFeed", "trickle", "silentAfterAccept"}) {
        simulator.setFault(fault == "silentAfterAccept" ? fault : fault + ":ManagedSystem");
        URLRequest request = feedRequest(simulator, key);
        request.timeout = 3s;
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::chrono::duration<double>> taken;
        const auto delegate = connect(request, Answer::Accept);
        std::latch settled(1);
        sendAsynchronousRequest(request, m_queue, [&](const Result<URLLoad>& load) {
            EXPECT_EQ(codeOf(load), URLErrorCode::TimedOut);
            taken.emplace_back(std::chrono::steady_clock::now() - start);
            settled.count_down();
        });
        EXPECT_EQ(codeOf(sendSynchronousRequest(request)), URLErrorCode::TimedOut);
        settled.wait();
        taken.emplace_back(std::chrono::steady_clock::now() - start);
        EXPECT_EQ(codeOf(delegate->outcome()), URLErrorCode::TimedOut);
        EXPECT_THAT(taken, Each(AllOf(Ge(3000ms), Le(3150ms)))) << fault;
        simulator.clearFaults();
    }
}

TEST_F(URLLoadingTest, ABodyThatTricklesIsLeftAtTheTotalLimit)
{
    // The head comes at once, and a byte of the body long before the idle limit each time.
    const ScriptedServer server("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n", ScriptedServer::Ending::Trickle);
    TransferLimits::shared().totalTimeFactor = 2;
    URLRequest request;
    request.url = server.url();
    request.timeout = 700ms;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(codeOf(connect(request, Answer::Accept)->outcome()), URLErrorCode::TimedOut);
    EXPECT_THAT(std::chrono::steady_clock::now() - start, AllOf(Ge(1400ms), Le(1800ms)));
}

TEST_F(URLLoadingTest, IdleLimitComesBeforeALongerTotalOne)
{
    simulator::SimulatorProcess simulator{{}};
    const std::string key = logOn(simulator);
    TransferLimits::shared().totalTimeFactor = 1000;
    simulator.setFault("stallFeed:ManagedSystem");
    URLRequest request = feedRequest(simulator, key);
    request.timeout = 300ms;
    EXPECT_EQ(codeOf(loadAsynchronously(request)), URLErrorCode::TimedOut);
    EXPECT_EQ(codeOf(sendSynchronousRequest(request)), URLErrorCode::TimedOut);
}

TEST_F(URLLoadingTest, RedirectsEndAfterTwentyHopsWithTheLastResponse)
{
    simulator::SimulatorProcess simulator{{}};
    const std::string key = logOn(simulator);
    simulator.setFault("redirectLoop:ManagedSystem");
    simulator.clearRequests();
    const auto delegate = connect(feedRequest(simulator, key), Answer::Accept);
    const Result<URLLoad> load = delegate->outcome();
    ASSERT_TRUE(load.ok());
    EXPECT_EQ(load.value().response.statusCode, 307);
    EXPECT_EQ(load.value().body, "<p>It is elsewhere.</p>");
    EXPECT_TRUE(load.value().response.url.ends_with("?hop=20")) << load.value().response.url;
    EXPECT_EQ(delegate->responses, 21);
    EXPECT_EQ(simulator.requests().size(), 21U);
    EXPECT_EQ(simulator.handshakes(), 1U);
    const Result<URLLoad> blocking = sendSynchronousRequest(feedRequest(simulator, key));
    ASSERT_TRUE(blocking.ok());
    EXPECT_EQ(blocking.value().response.statusCode, 307);
}

TEST_F(URLLoadingTest, SessionKeyStaysWithItsOrigin)
{
    simulator::Settings settings;
    settings.consoles = 2;
    simulator::SimulatorProcess simulator(settings);
    const std::string key = logOn(simulator);
    logOn(simulator, 1);
    simulator.setFault("redirectOtherHost:ManagedSystem:0");
    simulator.clearRequests();
    URLRequest request = feedRequest(simulator, key);
    request.headers.setValue("Accept", "application/atom+xml");
    const Result<URLLoad> load = loadAsynchronously(request);
    ASSERT_TRUE(load.ok());
    const auto requests = simulator.requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].header("X-API-Session"), key);
    EXPECT_EQ(requests[1].console, 1);
    EXPECT_EQ(requests[1].header("X-API-Session"), std::nullopt);
    EXPECT_EQ(requests[1].header("Accept"), "application/atom+xml");
}

TEST_F(URLLoadingTest, FailuresToConnectSayWhatWasWrong)
{
    simulator::SimulatorProcess simulator{{}};
    simulator.stopConsole(0);
    URLRequest request = consoleRequest(simulator.address(), "/");
    EXPECT_EQ(codeOf(loadAsynchronously(request)), URLErrorCode::CannotConnectToHost);
    EXPECT_EQ(codeOf(sendSynchronousRequest(request)), URLErrorCode::CannotConnectToHost);
    request.url = "https://" + std::string(70, 'x') + ".invalid:12443/";
    EXPECT_EQ(codeOf(loadAsynchronously(request)), URLErrorCode::CannotFindHost);
    for (const std::string url : {"", "https://", "https://a b/", "https://(null):12443:1/", "http://127.0.0.1:12443/",
                                  "ftp://127.0.0.1/", "file:///etc/passwd", "https://user:word@127.0.0.1:12443/"}) {
        request.url = url;
        EXPECT_EQ(codeOf(loadAsynchronously(request)), URLErrorCode::BadURL) << url;
        EXPECT_EQ(codeOf(sendSynchronousRequest(request)), URLErrorCode::BadURL) << url;
        EXPECT_EQ(codeOf(connect(request, Answer::Accept)->outcome()), URLErrorCode::BadURL) << url;
    }
}

TEST_F(URLLoadingTest, StatusesAreAnswersAndChallengesForPasswordsGetNone)
{
    simulator::SimulatorProcess simulator{{}};
    const std::string key = logOn(simulator);
    simulator.setFault("basicAuth:ManagedSystem");
    simulator.clearRequests();
    const auto delegate = connect(feedRequest(simulator, key), Answer::Accept);
    const Result<URLLoad> load = delegate->outcome();
    ASSERT_TRUE(load.ok());
    EXPECT_EQ(load.value().response.statusCode, 401);
    EXPECT_EQ(delegate->challenges, 0);
    const auto requests = simulator.requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].header("Authorization"), std::nullopt);
    simulator.clearFaults();
    simulator.setFault("refuseFeed:ManagedSystem");
    EXPECT_EQ(loadAsynchronously(feedRequest(simulator, key)).value().response.statusCode, 500);
}

} // namespace lodestar::test
