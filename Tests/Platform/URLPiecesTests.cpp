// SPDX-License-Identifier: Apache-2.0
#include "Platform/URLLoading/BodyDecoder.h"
#include "Platform/URLLoading/CurlSupport.h"
#include "Platform/URLLoading/Redirect.h"
#include "Platform/URLLoading/Transfer.h"
#include "Platform/URLLoading/TransferQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    BodyDecoder decoder(BodyDecoder::encodingNamed(encoding));
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        if (!decoder.decode(std::span(bytes).subspan(at, std::min(step, bytes.size() - at)), [&text](auto part) {
                text.append(part.data(), part.size());
                return true;
            })) {
            return std::nullopt;
        }
    }
    return decoder.isComplete() ? std::optional(text) : std::nullopt;
}

} // namespace

TEST(BodyDecoderTests, EveryFormIsUndoneInAnyPieces)
{
    std::string text(200'000, 'a');
    std::iota(text.begin(), text.begin() + 256, '\0');
    for (const std::size_t step : {std::size_t{2}, std::size_t{7}, std::size_t{1'000'000}}) {
        EXPECT_EQ(decoded(" GZip ", packed(text, gzipForm), step), text);
        EXPECT_EQ(decoded("x-gzip", packed(text, gzipForm) + packed("more", gzipForm) + "end", step), text + "more");
        EXPECT_EQ(decoded("deflate", packed(text, zlibForm), step), text);
        EXPECT_EQ(decoded("deflate", packed(text, rawForm), step), text);
    }
    EXPECT_EQ(decoded("gzip", "", 1), "");
    using enum BodyDecoder::Encoding;
    for (const auto& [name, encoding] :
         {std::pair{"", None}, {"Identity", None}, {"br", Unknown}, {"gzip, gzip", Unknown}}) {
        EXPECT_EQ(BodyDecoder::encodingNamed(name), encoding) << name;
    }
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

TEST(RedirectTests, RequestChangesAsTheResponseAsks)
{
    struct Case {
        int status;
        const char* location;
        const char* url;                              ///< where a request without a body goes; null: not followed
        enum { Whole, Bodiless, Not } withBody = Not; ///< how one with a body follows
    };
    const Case cases[] = {
        {301, "/b", "https://console:12443/b", Case::Bodiless},
        {302, "b?c=d", "https://console:12443/a/b?c=d", Case::Bodiless},
        {303, "https://console:12443/b#part", "https://console:12443/b", Case::Bodiless},
        {307, "/b", "https://console:12443/b", Case::Whole},
        {308, "//CONSOLE:12443/b", "https://CONSOLE:12443/b", Case::Whole},
        {307, "https://console:12444/b", "https://console:12444/b"},
        {308, "https://console/b", "https://console/b"},
        {302, "https://other:12443/b", "https://other:12443/b"},
        {302, "http://console:12443/b", nullptr},
        {302, "file:///etc/passwd", nullptr},
        {302, "https://user:word@console:12443/b", nullptr},
        {302, "https://a b/", nullptr},
        {302, "", nullptr},
        {304, "/b", nullptr},
        {200, "/b", nullptr},
    };
    URLRequest bare;
    bare.url = "https://console:12443/a/x";
    bare.headers.setValue("X-API-Session", "key");
    bare.headers.setValue("Content-Type", "text/xml");
    bare.headers.setValue("Accept", "a/b");
    URLRequest full = bare;
    full.method = "PUT";
    full.body = "body";
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.status << " " << one.location);
        URLResponse response{bare.url, one.status, {}, -1};
        response.headers.setValue("location", one.location);
        const auto bareNext = requestAfterResponse(bare, response);
        ASSERT_EQ(bareNext.has_value(), one.url != nullptr);
        if (bareNext) {
            EXPECT_EQ(bareNext->url, one.url);
            EXPECT_EQ(bareNext->headers.value("X-API-Session").has_value(), one.withBody != Case::Not);
        }
        const auto next = requestAfterResponse(full, response);
        ASSERT_EQ(next.has_value(), one.withBody != Case::Not);
        if (next) {
            const bool isWhole = one.withBody == Case::Whole;
            EXPECT_EQ(next->url, one.url);
            EXPECT_EQ(next->method + " " + next->body, isWhole ? "PUT body" : "GET ");
            EXPECT_EQ(next->headers.value("Content-Type").has_value(), isWhole);
            EXPECT_EQ(next->headers.value("Accept"), "a/b");
        }
    }
    EXPECT_EQ(Origin::ofURL("https://HOST/x"), (Origin{"https", "host", 443}));
    EXPECT_EQ(Origin::ofURL("https://[::1]:12443/"), (Origin{"https", "::1", 12443}));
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

} // namespace lodestar
