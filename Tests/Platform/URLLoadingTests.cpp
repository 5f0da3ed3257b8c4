// SPDX-License-Identifier: Apache-2.0
// What a request sends, what its answer may be, and how much memory answers may take, whatever is sent.
#include "Platform/URLLoading/HeldBytes.h"
#include "Platform/URLLoading/LoadClient.h"
#include "Tests/Platform/URLLoadingFixture.h"
#include "Tests/Support/ProcessMemory.h"
#include "Tests/Support/ScriptedServer.h"

#include <algorithm>
#include <thread>

namespace lodestar::test
{

using testing::Each;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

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
    URLRequest put = consoleRequest(simulator.address(), "/rest/api/put");
    put.method = "PUT";
    put.body = std::string(2'000'000, '&') + std::string("\0end", 4);
    ASSERT_TRUE(loadAsynchronously(get).ok());
    ASSERT_TRUE(sendSynchronousRequest(get).ok());
    ASSERT_TRUE(loadAsynchronously(put).ok());

    const auto requests = simulator.requests();
    ASSERT_EQ(requests.size(), 3U);
    for (const auto& request : {requests[0], requests[1]}) {
        EXPECT_EQ(request.method + " " + request.path + request.body, "GET /rest/api/a?b=c");
        EXPECT_THAT(request.headers, ElementsAre(host, "X-API-Session: key  X-Smuggled: 1 ", "x-two: 1, 2",
                                                 "X-Empty:", "Accept-Encoding: gzip, deflate"));
    }
    EXPECT_THAT(requests[2].headers, ElementsAre(host, "Accept-Encoding: gzip, deflate", "Content-Length: 2000004"));
    EXPECT_EQ(requests[2].body, put.body);
}

TEST_F(URLLoadingTest, AnswersComeWholeWhateverTheirFormAndCutAnswersAreFailures)
{
    simulator::SimulatorProcess simulator({.feedBytes = 300'000});
    const URLRequest packed = feedRequest(simulator, logOn(simulator));
    URLRequest plain = packed;
    plain.headers.setValue("Accept-Encoding", "identity");
    const std::string whole = sendSynchronousRequest(plain).value().body;
    EXPECT_GT(whole.size(), 250'000U);
    EXPECT_THAT(whole, testing::HasSubstr("</feed>"));
    for (const bool chunked : {false, true}) {
        for (const URLRequest& request : {packed, plain}) {
            for (const Result<URLLoad>& load : loadEveryWay(request)) {
                ASSERT_TRUE(isOK(load));
                EXPECT_EQ(load.value().body, whole);
                const URLResponse& response = load.value().response;
                const bool isPacked = response.headers.value("content-encoding") == "gzip";
                EXPECT_EQ(isPacked, !request.headers.value("Accept-Encoding"));
                EXPECT_EQ(response.expectedContentLength, isPacked || chunked ? -1 : std::ssize(whole));
            }
        }
        simulator.setFault("chunked:All");
    }
    simulator.clearFaults();
    for (const std::string fault : {"cutBody", "cutChunk", "cutGzip", "reset"}) {
        simulator.setFault(fault + ":ManagedSystem");
        for (const Result<URLLoad>& load : loadEveryWay(packed)) {
            EXPECT_EQ(codeOf(load), URLErrorCode::NetworkConnectionLost) << fault;
        }
        simulator.clearFaults();
    }
    EXPECT_TRUE(loadAsynchronously(packed).ok());
}

TEST_F(URLLoadingTest, OddAnswersAreUnderstoodOrRefused)
{
    struct Case {
        const char* answer;
        ScriptedServer::Ending ending;
        std::variant<std::string, URLErrorCode> expected;
    };
    using enum ScriptedServer::Ending;
    using enum URLErrorCode;
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nwhole", Notice, "whole"},
        {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nwho", Silent, NetworkConnectionLost},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nwhole", Silent, "whole"},
        {"HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n", Silent, ""},
        {"HTTP/1.1 100 Continue\r\nX-Early: 1\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\na", Notice, "a"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\nContent-Encoding: gzip\r\n\r\n", Notice, ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Encoding: br\r\n\r\nabc", Notice, BadServerResponse},
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Encoding: gzip\r\n\r\nabc", Notice, BadServerResponse},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\nabc", Silent, DataLengthExceedsMaximum},
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\ncontent-length: 3\r\n\r\nabc", Notice, BadServerResponse},
        {"HTTP/1.1 200 OK\r\nContent-Length: 3, 0\r\n\r\nabc", Notice, BadServerResponse},
        {"220 mail ready\r\n", Notice, BadURL},
        {"", Notice, NetworkConnectionLost},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.answer);
        const ScriptedServer server(one.answer, one.ending);
        const Result<URLLoad> load = connect(requestTo(server.url()))->outcome();
        if (const auto* const body = std::get_if<std::string>(&one.expected)) {
            ASSERT_TRUE(load.ok()) << description(load.error());
            EXPECT_EQ(load.value().body, *body);
            EXPECT_EQ(load.value().response.headers.value("X-Early"), std::nullopt);
        } else {
            EXPECT_EQ(codeOf(load), std::get<URLErrorCode>(one.expected));
        }
    }
}

TEST_F(URLLoadingTest, SilentAndTricklingServersAreLeftInTime)
{
    simulator::SimulatorProcess simulator{{}};
    URLRequest request = feedRequest(simulator, logOn(simulator));
    request.timeout = 3s;
    // A byte comes each second, so that only the total limit ends the trickle.
    for (const std::string fault : {"stallFeed", "trickle", "silentAfterAccept"}) {
        simulator.setFault(fault == "silentAfterAccept" ? fault : fault + ":ManagedSystem");
        const auto start = Clock::now();
        std::vector<Clock::duration> taken;
        const auto delegate = connect(request);
        std::latch settled(1);
        sendAsynchronousRequest(request, m_queue, [&](const Result<URLLoad>& load) {
            EXPECT_EQ(codeOf(load), URLErrorCode::TimedOut);
            taken.emplace_back(Clock::now() - start);
            settled.count_down();
        });
        EXPECT_EQ(codeOf(sendSynchronousRequest(request)), URLErrorCode::TimedOut);
        settled.wait();
        taken.emplace_back(Clock::now() - start);
        EXPECT_EQ(codeOf(delegate->outcome()), URLErrorCode::TimedOut);
        EXPECT_THAT(taken, Each(AllOf(Ge(3000ms), Le(3150ms)))) << fault;
        simulator.clearFaults();
    }
}

TEST_F(URLLoadingTest, EachOfIdleAndTotalLimitEndsABody)
{
    // The head comes at once. A byte of the trickling body comes long before the idle limit each time.
    for (const auto& [ending, factor, least] :
         {std::tuple{ScriptedServer::Ending::Trickle, 2, 1400ms}, {ScriptedServer::Ending::Stall, 1000, 700ms}}) {
        const ScriptedServer server("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n", ending);
        TransferLimits::shared().totalTimeFactor = factor;
        URLRequest request = requestTo(server.url());
        request.timeout = 700ms;
        const auto start = Clock::now();
        EXPECT_EQ(codeOf(connect(request)->outcome()), URLErrorCode::TimedOut);
        EXPECT_THAT(Clock::now() - start, AllOf(Ge(least), Le(least + 400ms)));
    }
}

TEST_F(URLLoadingTest, RedirectsEndAfterTwentyHopsWithTheLastResponse)
{
    simulator::SimulatorProcess simulator{{}};
    const std::string key = logOn(simulator);
    simulator.setFault("redirectLoop:ManagedSystem");
    simulator.clearRequests();
    const auto delegate = connect(feedRequest(simulator, key));
    const Result<URLLoad> load = delegate->outcome();
    ASSERT_TRUE(load.ok());
    EXPECT_EQ(load.value().response.statusCode, 307);
    EXPECT_EQ(load.value().body, "<p>It is elsewhere.</p>");
    EXPECT_THAT(load.value().response.url, testing::EndsWith("?hop=20"));
    EXPECT_EQ(delegate->responses, 21);
    EXPECT_EQ(simulator.requests().size(), 21U);
    EXPECT_EQ(simulator.handshakes(), 1U);
    EXPECT_EQ(sendSynchronousRequest(feedRequest(simulator, key)).value().response.statusCode, 307);
}

TEST_F(URLLoadingTest, SessionKeyStaysWithItsOrigin)
{
    simulator::SimulatorProcess simulator({.consoles = 2});
    const std::string key = logOn(simulator);
    logOn(simulator, 1);
    simulator.setFault("redirectOtherHost:ManagedSystem:0");
    simulator.clearRequests();
    URLRequest request = feedRequest(simulator, key);
    request.headers.setValue("Accept", "application/atom+xml");
    ASSERT_TRUE(loadAsynchronously(request).ok());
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
    // A connection goes to no multicast address: the system says that there is no route to it.
    const std::pair<std::string, URLErrorCode> cases[] = {
        {"https://" + simulator.address() + ":12443/", URLErrorCode::CannotConnectToHost},
        {"https://224.0.0.1:12443/", URLErrorCode::CannotConnectToHost},
        {"https://" + std::string(70, 'x') + ".invalid:12443/", URLErrorCode::CannotFindHost},
        {"", URLErrorCode::BadURL},
        {"https://", URLErrorCode::BadURL},
        {"https://a b/", URLErrorCode::BadURL},
        {"https://(null):12443:1/", URLErrorCode::BadURL},
        {"http://127.0.0.1:12443/", URLErrorCode::BadURL},
        {"file:///etc/passwd", URLErrorCode::BadURL},
        {"https://user:word@127.0.0.1:12443/", URLErrorCode::BadURL},
    };
    for (const auto& [url, code] : cases) {
        for (const Result<URLLoad>& load : loadEveryWay(requestTo(url))) {
            EXPECT_EQ(codeOf(load), code) << url;
        }
    }
}

TEST_F(URLLoadingTest, StatusesAreAnswersAndChallengesForPasswordsGetNone)
{
    simulator::SimulatorProcess simulator{{}};
    const URLRequest request = feedRequest(simulator, logOn(simulator));
    simulator.setFault("basicAuth:ManagedSystem");
    simulator.clearRequests();
    const auto delegate = connect(request);
    EXPECT_EQ(delegate->outcome().value().response.statusCode, 401);
    EXPECT_EQ(delegate->challenges, 0);
    const auto requests = simulator.requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].header("Authorization"), std::nullopt);
    simulator.clearFaults();
    simulator.setFault("refuseFeed:ManagedSystem");
    EXPECT_EQ(loadAsynchronously(request).value().response.statusCode, 500);
}

namespace
{

constexpr std::size_t megabyte = 1024UL * 1024;

#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr double slack = 4e9; // they keep books, and what was freed
#else
constexpr double slack = 60e6;
#endif

/// Looks until its end how much transfers hold.
class HeldPeak
{
public:
    ~HeldPeak()
    {
        m_stop = true;
        m_thread.join();
        const std::size_t limit = TransferLimits::shared().heldBytes;
        EXPECT_LE(m_peak.load(), limit);
        EXPECT_GE(m_peak.load(), m_least);
        EXPECT_EQ(HeldBytes::total(), 0U);
        EXPECT_LT(memory("VmHWM") - m_before, static_cast<double>(limit) + slack);
    }
    explicit HeldPeak(std::size_t least) : m_least(least) {}
    HeldPeak(const HeldPeak&) = delete;
    HeldPeak& operator=(const HeldPeak&) = delete;

private:
    const std::size_t m_least;
    const double m_before = startPeak();
    std::atomic<bool> m_stop = false;
    std::atomic<std::size_t> m_peak = 0;
    std::thread m_thread{[this] {
        while (!m_stop) {
            m_peak = std::max(m_peak.load(), HeldBytes::total());
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }};
};

bool isTooLarge(const Result<URLLoad>& load)
{
    return !load && load.error().code == static_cast<int>(URLErrorCode::DataLengthExceedsMaximum);
}

} // namespace

TEST_F(URLLoadingTest, HostileSizesAreCutAtTheLimits)
{
    EXPECT_LE(TransferLimits::shared().heldBytes, 192 * megabyte);
    EXPECT_EQ(TransferLimits::ofDevice(2048 * megabyte).heldBytes, 128 * megabyte);
    simulator::SimulatorProcess simulator({.consoles = 2});
    const URLRequest request = feedRequest(simulator, logOn(simulator));
    const URLRequest other = feedRequest(simulator, logOn(simulator, 1), 1);
    const HeldPeak peak(1);
    for (const std::string fault : {"hugeBody", "hugeBody:chunked", "gzipBomb", "hugeHeaders", "endlessChunk"}) {
        SCOPED_TRACE(fault);
        simulator.setFault(fault.substr(0, fault.find(':')) + ":ManagedSystem:0");
        if (fault.ends_with(":chunked")) {
            simulator.setFault("chunked:ManagedSystem:0");
        }
        EXPECT_EQ(loadTogether({request, request, request, other}, &isTooLarge), 3);
        EXPECT_TRUE(loadAsynchronously(other).ok());
        for (const Result<URLLoad>& load : loadEveryWay(request)) {
            EXPECT_TRUE(isTooLarge(load));
        }
        simulator.clearFaults();
    }
    m_queue.waitUntilAllOperationsAreFinished();
}

TEST_F(URLLoadingTest, ALargeBodyIsInMemoryOnceAndGoneWhenItsRefusalIsTold)
{
    double atEnd = 0;
    LoadClient client([&](const Result<URLLoad>&, const HeldBytes&) { atEnd = memory("VmRSS"); });
    const double before = startPeak();
    const std::string piece(megabyte, 'x');
    for (int i = 0; i < 150; ++i) {
        client.didReceiveData(piece);
    }
    EXPECT_LT(memory("VmHWM") - before, 150.0 * megabyte + slack);
    client.didEnd(urlError(URLErrorCode::DataLengthExceedsMaximum), {});
    EXPECT_LT(atEnd - before, slack);
}

TEST_F(URLLoadingTest, ABodysLimitCountsWhatIsUnpacked)
{
    simulator::SimulatorProcess simulator{{}};
    const URLRequest request = feedRequest(simulator, logOn(simulator));
    simulator.setFault("largeGzip:All"); // 40 MB of blanks, packed into a thousandth of that
    TransferLimits::shared().bodyBytes = 8 * megabyte;
    for (const Result<URLLoad>& load : loadEveryWay(request)) {
        EXPECT_TRUE(isTooLarge(load));
    }
}

TEST_F(URLLoadingTest, LargeBodiesOfManyConsolesTakeTurnsWithinTheBudget)
{
    simulator::SimulatorProcess simulator({.consoles = 4});
    std::vector<URLRequest> requests;
    for (int i = 0; i < simulator.consoleCount(); ++i) {
        requests.insert(requests.end(), 2, feedRequest(simulator, logOn(simulator, i), i));
    }
    for (const std::string fault : {"largeFeed", "largeGzip", "vastFeed"}) {
        SCOPED_TRACE(fault);
        simulator.setFault(fault + ":All");
        const std::size_t size = (fault == "vastFeed" ? 180 : 40) * megabyte;
        requests.resize(fault == "vastFeed" ? 1 : 8);
        const HeldPeak peak(size / 2);
        const auto isWhole = [size](const Result<URLLoad>& load) { return load && load.value().body.size() >= size; };
        EXPECT_EQ(loadTogether(requests, isWhole), std::ssize(requests));
        m_queue.waitUntilAllOperationsAreFinished();
        simulator.clearFaults();
    }
}

} // namespace lodestar::test
