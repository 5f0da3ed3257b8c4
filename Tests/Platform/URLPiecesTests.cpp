// SPDX-License-Identifier: Apache-2.0
#include "Platform/URLLoading/BodyDecoder.h"
#include "Platform/URLLoading/CurlSupport.h"
#include "Platform/URLLoading/Redirect.h"
#include "Platform/URLLoading/Strand.h"
#include "Platform/URLLoading/Transfer.h"
#include "Platform/URLLoading/TransferQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <numeric>
#include <zlib.h>

namespace lodestar
{

namespace
{

constexpr int gzipForm = 15 + 16;
constexpr int zlibForm = 15;
constexpr int rawForm = -15;

std::string packed(const std::string& text, int form)
{
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, form, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string result(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(result.data());
    stream.avail_out = static_cast<uInt>(result.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    result.resize(stream.total_out);
    deflateEnd(&stream);
    return result;
}

/// What the bytes decode to, given in steps of some length; nothing when they are damaged or not whole.
std::optional<std::string> decoded(std::string_view encoding, const std::string& bytes, std::size_t step)
{
    auto decoder = BodyDecoder::make(encoding);
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        const std::string piece = bytes.substr(at, step);
        if (!decoder || !decoder->decode(piece, [&text](std::span<const char> part) {
                text.append(part.data(), part.size());
                return true;
            })) {
            return std::nullopt;
        }
    }
    return decoder && decoder->isComplete() ? std::optional(text) : std::nullopt;
}

} // namespace

TEST(BodyDecoderTests, EveryFormIsUndoneInAnyPieces)
{
    std::string text(200'000, 'a');
    std::iota(text.begin(), text.begin() + 256, '\0');
    for (const std::size_t step : {std::size_t{2}, std::size_t{7}, std::size_t{1'000'000}}) {
        EXPECT_EQ(decoded("", text, step), text);
        EXPECT_EQ(decoded("Identity", text, step), text);
        EXPECT_EQ(decoded(" GZip ", packed(text, gzipForm), step), text);
        EXPECT_EQ(decoded("x-gzip", packed(text, gzipForm) + packed("more", gzipForm) + "padding", step),
                  text + "more");
        EXPECT_EQ(decoded("deflate", packed(text, zlibForm), step), text);
        EXPECT_EQ(decoded("deflate", packed(text, rawForm), step), text);
    }
    EXPECT_EQ(decoded("gzip", "", 1), "");
    EXPECT_FALSE(BodyDecoder::make("br"));
    EXPECT_FALSE(BodyDecoder::make("gzip, gzip"));
}

TEST(BodyDecoderTests, NoCutOrDamagedStreamPassesForAWholeOne)
{
    const std::string text = "a feed, of which not a byte may be missing";
    for (const int form : {gzipForm, zlibForm}) {
        const std::string encoding = form == gzipForm ? "gzip" : "deflate";
        const std::string whole = packed(text, form);
        for (std::size_t length = 1; length < whole.size(); ++length) {
            EXPECT_EQ(decoded(encoding, whole.substr(0, length), 5), std::nullopt) << length;
        }
        for (std::size_t at = 10; at < whole.size(); ++at) {
            std::string damaged = whole;
            damaged[at] = static_cast<char>(damaged[at] ^ 0x55);
            EXPECT_NE(decoded(encoding, damaged, 1'000), text) << at;
        }
    }
}

TEST(BodyDecoderTests, SinkThatHasEnoughStopsTheDecoding)
{
    const std::string bomb = packed(std::string(8'000'000, ' '), gzipForm);
    auto decoder = BodyDecoder::make("gzip");
    ASSERT_TRUE(decoder);
    std::size_t taken = 0;
    EXPECT_FALSE(decoder->decode(bomb, [&taken](std::span<const char> part) {
        taken += part.size();
        return taken < 100'000;
    }));
    EXPECT_LT(taken, 200'000U);
}

TEST(RedirectTests, RequestChangesAsTheResponseAsks)
{
    struct Case {
        int status;
        const char* location;
        const char* url; ///< null: not followed
        bool keepsMethod;
        const char* urlWithoutBody = ""; ///< where a request without a body goes, when that differs
    };
    const Case cases[] = {
        {301, "/b", "https://console:12443/b", false},
        {302, "b?c=d", "https://console:12443/a/b?c=d", false},
        {303, "https://console:12443/b#part", "https://console:12443/b", false},
        {307, "/b", "https://console:12443/b", true},
        {308, "//CONSOLE:12443/b", "https://CONSOLE:12443/b", true},
        {307, "https://console:12444/b", nullptr, true, "https://console:12444/b"},
        {308, "https://console/b", nullptr, true, "https://console/b"},
        {307, "https://other:12443/b", nullptr, true, "https://other:12443/b"},
        {302, "https://other:12443/b", nullptr, false, "https://other:12443/b"},
        {302, "http://console:12443/b", nullptr, false},
        {302, "ftp://console/b", nullptr, false},
        {302, "file:///etc/passwd", nullptr, false},
        {302, "https://user:word@console:12443/b", nullptr, false},
        {302, "https://a b/", nullptr, false},
        {302, "", nullptr, false},
        {300, "/b", nullptr, false},
        {304, "/b", nullptr, false},
        {200, "/b", nullptr, false},
    };
    URLRequest sent;
    sent.url = "https://console:12443/a/x";
    sent.method = "PUT";
    sent.body = "body";
    sent.headers.setValue("X-API-Session", "key");
    sent.headers.setValue("Content-Type", "text/xml");
    sent.headers.setValue("Accept", "a/b");
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.status << " " << one.location);
        URLResponse response{sent.url, one.status, {}, -1};
        response.headers.setValue("location", one.location);
        URLRequest bare = sent;
        bare.method = "GET";
        bare.body.clear();
        const auto bareNext = requestAfterResponse(bare, response);
        const bool leavesOrigin = std::string_view(one.urlWithoutBody) != "";
        const char* const bareURL = leavesOrigin ? one.urlWithoutBody : one.url;
        ASSERT_EQ(bareNext.has_value(), bareURL != nullptr);
        if (bareNext) {
            EXPECT_EQ(bareNext->url, bareURL);
            EXPECT_EQ(bareNext->headers.value("X-API-Session").has_value(), !leavesOrigin);
        }
        const auto next = requestAfterResponse(sent, response);
        ASSERT_EQ(next.has_value(), one.url != nullptr);
        if (!next) {
            continue;
        }
        EXPECT_EQ(next->url, one.url);
        EXPECT_EQ(next->method, one.keepsMethod ? "PUT" : "GET");
        EXPECT_EQ(next->body, one.keepsMethod ? "body" : "");
        EXPECT_EQ(next->headers.value("Content-Type").has_value(), one.keepsMethod);
        EXPECT_EQ(next->headers.value("Accept"), "a/b");
    }
}

TEST(OriginTests, ServersAreToldApartByWhatTheirAddressesMean)
{
    EXPECT_EQ(Origin::ofURL("https://HOST/x"), (Origin{"https", "host", 443}));
    EXPECT_EQ(Origin::ofURL("https://[::1]:12443/"), (Origin{"https", "::1", 12443}));
    EXPECT_EQ(Origin::ofURL("no address"), std::nullopt);
}

TEST(TransferQueueTests, ServersTakeTurnsAndPersonsGoFirst)
{
    using Connections = TransferQueue::Connections;
    using Whose = TransferQueue::Whose;
    TransferQueue queue;
    std::vector<std::shared_ptr<Transfer>> transfers;
    const auto push = [&](const char* url, Urgency urgency) {
        URLRequest request;
        request.url = url;
        request.urgency = urgency;
        transfers.push_back(std::make_shared<Transfer>(request, nullptr));
        queue.push(transfers.back());
    };
    for (const char* url : {"https://a:1/0", "https://a:1/1", "https://a:1/2", "https://b:1", "https://a:2/"}) {
        push(url, Urgency::Fleet);
    }
    std::size_t readyAhead = 0;
    auto now = TransferQueue::Clock::now();
    const auto take = [&](Connections connections, Whose whose = Whose::Everybodys) {
        const auto taken = queue.take(
            connections, whose, [&](const std::string&) { return readyAhead; }, now);
        if (taken != nullptr) {
            queue.didStart(*taken);
        }
        return taken;
    };
    for (const std::size_t expected : {0U, 3U, 4U}) {
        EXPECT_EQ(take(Connections::Have), transfers[expected]);
    }
    EXPECT_EQ(take(Connections::Have), nullptr) << "every server is busy";
    push("https://a:1/person", Urgency::Person);
    EXPECT_EQ(take(Connections::Make, Whose::Persons), nullptr) << "a connection may come free";
    std::size_t wanted = 0;
    queue.forEachPersonsWant([](const std::string&) { return 0U; },
                             [&](const std::string& server, std::size_t connections) {
                                 EXPECT_EQ(server, "https://a:1");
                                 wanted += connections;
                             });
    EXPECT_EQ(wanted, 1U) << "another is made meanwhile";
    EXPECT_EQ(take(Connections::Make), nullptr) << "nobody goes before a person at the same server";
    now += std::chrono::seconds(3);
    EXPECT_EQ(take(Connections::Have, Whose::Persons), transfers[5]) << "patience ends";
    EXPECT_EQ(take(Connections::Have), nullptr);
    EXPECT_EQ(take(Connections::Make), transfers[1]);
    EXPECT_FALSE(queue.erase(transfers[1]));
    readyAhead = 1;
    EXPECT_EQ(take(Connections::Have), transfers[2]);
    EXPECT_TRUE(queue.empty());
    push("https://a:1/last", Urgency::Fleet);
    EXPECT_TRUE(queue.erase(transfers[6]));
    EXPECT_EQ(take(Connections::Make), nullptr);
}

TEST(StrandTests, BlocksRunOneAtATimeAndInOrderAlsoWithoutAHolder)
{
    const OperationQueue queue("strand");
    constexpr int count = 5000;
    std::vector<int> seen; // not guarded: that is the strand's business
    std::latch done(1);
    auto strand = std::make_shared<Strand>(queue);
    for (int i = 0; i < count; ++i) {
        strand->post([&seen, i] { seen.push_back(i); });
    }
    strand->post([&done] { done.count_down(); });
    strand.reset();
    done.wait();
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(count));
    EXPECT_TRUE(std::ranges::is_sorted(seen));
}

} // namespace lodestar
