/*
 * Runs queries against a fake server on the loopback address that answers in one chosen way per
 * test, then checks the time or the error that comes back. A good reply has to yield the server's
 * exact millisecond value, while malformed or missing replies and unusable addresses have to end
 * in a failed result. The last two tests skip the network and call the timestamp conversion and
 * the reply parser directly.
 */
#include "engine/net/SntpClient.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include "support/FakeSntpServer.h"

using eng::SntpClient;
using support::FakeSntpServer;

namespace {

constexpr int64_t kServerMs = 1709604000123;  // 2024-03-05 02:00:00.123 UTC

TEST(SntpClient, ReadsTheServersTransmitTime) {
    FakeSntpServer server(FakeSntpServer::Reply::Good, kServerMs);
    eng::SntpResult r = SntpClient::Query("127.0.0.1", server.Port(), 2000);
    ASSERT_TRUE(r.Ok) << r.Error;
    EXPECT_EQ(r.UnixMs, kServerMs);
    EXPECT_EQ(server.Requests(), 1);
}

TEST(SntpClient, RejectsBadReplies) {
    const std::array cases = {FakeSntpServer::Reply::Short, FakeSntpServer::Reply::ClientMode,
                              FakeSntpServer::Reply::ZeroTransmit, FakeSntpServer::Reply::WrongOrigin,
                              FakeSntpServer::Reply::Stratum0};
    for (auto reply : cases) {
        FakeSntpServer server(reply, kServerMs);
        eng::SntpResult r = SntpClient::Query("127.0.0.1", server.Port(), 2000);
        EXPECT_FALSE(r.Ok) << "reply kind " << int(reply);
        EXPECT_FALSE(r.Error.empty());
    }
}

TEST(SntpClient, IgnoresAReplyFromAnotherPort) {
    FakeSntpServer server(FakeSntpServer::Reply::StrayFirst, kServerMs);
    eng::SntpResult r = SntpClient::Query("127.0.0.1", server.Port(), 2000);
    ASSERT_TRUE(r.Ok) << r.Error;
    EXPECT_EQ(r.UnixMs, kServerMs);
}

TEST(SntpClient, SilentServerTimesOut) {
    FakeSntpServer server(FakeSntpServer::Reply::Silent, kServerMs);
    auto start = std::chrono::steady_clock::now();
    auto future = SntpClient::QueryAsync("127.0.0.1", server.Port(), 300);
    eng::SntpResult r = future.get();
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Error.find("no reply"), std::string::npos) << r.Error;
    // The timeout is 300 ms; the bound allows 50 ms of slack but still catches a query that gives
    // up early.
    EXPECT_GE(waited, std::chrono::milliseconds(250));
}

TEST(SntpClient, BadAddressesFailWithoutSending) {
    EXPECT_FALSE(SntpClient::Query("", 123, 100).Ok);
    EXPECT_FALSE(SntpClient::Query("127.0.0.1", 0, 100).Ok);
    EXPECT_FALSE(SntpClient::Query("127.0.0.1", 70000, 100).Ok);
    EXPECT_FALSE(SntpClient::Query("no-such-host.invalid", 123, 2000).Ok);
}

TEST(SntpClient, NtpEraConversion) {
    // 1900 + 0xE9A1_0000 s lies in 2024; a value with the top bit clear belongs after 2036.
    EXPECT_EQ(SntpClient::NtpToUnixMs(3918556800u, 0), 1709568000000);  // 2024-03-05 00:00 UTC
    // The second argument is a binary fraction of a second: 0x80000000 / 2^32 is one half, so 500
    // ms are added to 3918556800 - 2208988800 = 1709568000 s.
    EXPECT_EQ(SntpClient::NtpToUnixMs(3918556800u, 0x80000000u), 1709568000500);
    EXPECT_EQ(SntpClient::NtpToUnixMs(0u, 0), (int64_t(1) << 32) * 1000 - 2208988800LL * 1000);  // 2036-02-07
    // 1000 counts from the wrapped era, so it lands 1001 s after 0xFFFFFFFF instead of about 136
    // years before it.
    EXPECT_GT(SntpClient::NtpToUnixMs(1000u, 0), SntpClient::NtpToUnixMs(0xFFFFFFFFu, 0));
}

TEST(SntpClient, ParseReplyChecksLength) {
    // One byte less than the 48-byte SNTP header.
    std::array<uint8_t, 47> tooShort{};
    EXPECT_FALSE(SntpClient::ParseReply(tooShort.data(), tooShort.size(), 1).Ok);
    // The length is enough here, so the pointer itself has to be checked before anything is read.
    EXPECT_FALSE(SntpClient::ParseReply(nullptr, 48, 1).Ok);
}

}  // namespace
