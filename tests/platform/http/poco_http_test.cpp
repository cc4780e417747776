/*
 * Drives the HTTP client and the web socket against a listener on the loopback interface, whose
 * handler scripts the answers, in places down to the raw bytes. Sending gives back an Async reply
 * at once, and Await runs frames until it is ready. The listener keeps the requests it has seen,
 * so a test can check both ends of an exchange. Certificates are made on the spot, which lets a
 * test serve one that fits the host or one that does not.
 */
#include "platform/http/poco_http.h"

#include "platform/game_server/poco_web_socket.h"
#include "support/engine_test.h"
#include "support/loopback_listener.h"
#include "support/network_wait.h"

#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

using namespace platform;
using Exchange = LoopbackListener::Exchange;
using Outcome = HttpReply::Outcome;

namespace
{
class PocoHttpThreads : public EngineTest
{
protected:
    // Throws when the reply does not come within the time that RunFramesUntil allows, so a lost
    // reply fails the test and Value is read only once it is ready.
    static HttpReply Await(const Async<HttpReply>& reply)
    {
        if (!RunFramesUntil([&] { return reply.IsReady(); }))
            throw std::runtime_error("No reply");
        return reply.Value();
    }

    /// A file with a key and its self-signed certificate.
    std::string MakeCertificate(const std::string& subject) const
    {
        EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
        X509* certificate = X509_new();
        X509_set_version(certificate, X509_VERSION_3);
        // Valid from an hour ago until an hour from now, counted in seconds.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
        X509_set_issuer_name(certificate, name);
        X509_set_pubkey(certificate, key);
        X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subject.c_str());
        X509_add_ext(certificate, names, -1);
        // Signing comes last because the signature covers everything set above. Ed25519 does its
        // own hashing, so no digest is named.
        X509_sign(certificate, key, nullptr);

        std::string path = dataFolder / (subject + ".pem");
        BIO* file = BIO_new_file(path.c_str(), "w");
        // Key and certificate share one file, so the same path can serve as the listener's
        // identity and as the certificate that a client trusts.
        PEM_write_bio_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
        PEM_write_bio_X509(file, certificate);
        // Freeing the BIO also closes the file, so it is complete before its path is handed out.
        // The certificate holds its own copy of the extension and its own reference to the key, so
        // each object is freed here once.
        BIO_free(file);
        X509_EXTENSION_free(names);
        X509_free(certificate);
        EVP_PKEY_free(key);
        return path;
    }

    PocoHttp http;
};

void Greet(Exchange& exchange)
{
    if (!exchange.request.url.starts_with("/ws"))
        return exchange.Answer(200, "hello");
    exchange.AcceptWebSocket();
    exchange.Stall();
}
} // namespace

TEST_F(PocoHttpThreads, SendsTheRequestAndReadsAChunkedReply)
{
    LoopbackListener server([](Exchange& exchange) {
        // The body comes in chunks of 2 and 1 bytes, ended by a chunk of size 0, so abc shows that
        // the sizes were taken out. A 404 still counts as a reply with a body, only not as a
        // success.
        exchange.SendRaw("HTTP/1.1 404 No\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n1\r\nc\r\n0\r\n\r\n");
    });
    const HttpReply reply = Await(http.Send({"PUT", server.Url("/a?b=c%20d"), {{"Flavour", "mint"}}, "tile"}));

    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.body, "abc");
    EXPECT_FALSE(reply.Succeeded());
    const HttpRequest seen = server.Requests().at(0);
    EXPECT_EQ(seen.method + " " + seen.url + " " + seen.headers.at("Flavour") + " " + seen.body,
              "PUT /a?b=c%20d mint tile");
}

TEST_F(PocoHttpThreads, FollowsRedirectsButNeverWithHeaders)
{
    LoopbackListener server([](Exchange& exchange) {
        if (exchange.request.url == "/new")
            return exchange.Answer(200, "found");
        // /old leads to /new and is done, while /loop leads to itself, so only a limit on
        // redirects can end it.
        const char* target = exchange.request.url == "/old" ? "/new" : "/loop";
        exchange.SendRaw(fmt::format("HTTP/1.1 302 Moved\r\nLocation: {}\r\nContent-Length: 0\r\n\r\n", target));
    });
    EXPECT_EQ(Await(http.Get(server.Url("/old"))).body, "found");
    EXPECT_EQ(Await(http.Get(server.Url("/loop"))).Problem(), "Too many redirects");
    // With a header set, the 302 itself is the reply, so the Authorization value is not carried on
    // to an address that the server picks.
    EXPECT_EQ(Await(http.Send({.url = server.Url("/old"), .headers = {{"Authorization", "secret"}}})).status, 302);
}

TEST_F(PocoHttpThreads, TellsANeverSentRequestFromAnUnansweredOne)
{
    // In turn: nothing at all, bytes that are not HTTP, 5 bytes of a promised 10, 5 bytes of a
    // chunk of hexadecimal A, which is 10, and a body of 101 bytes against a sizeLimit of 100. In
    // each case the request had gone out, so the server may have acted on it.
    const std::string faultyReplies[] = {
        "",
        "\x01\x02 not a web server\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nA\r\nshort",
        "HTTP/1.1 200 OK\r\n\r\n" + std::string(101, 'x'),
    };
    for (const std::string& bytes : faultyReplies)
    {
        LoopbackListener server([&](Exchange& exchange) { exchange.SendRaw(bytes); });
        EXPECT_EQ(Await(http.Send({.url = server.Url(), .sizeLimit = 100})).outcome, Outcome::Unanswered) << bytes;
    }

    LoopbackListener closed(200, "");
    closed.RefuseConnections();
    // No request can leave for any of these: a port that refuses connections, a scheme that is not
    // HTTP, and an address that does not parse.
    for (const std::string& url : {closed.Url(), std::string("file:///etc/passwd"), std::string("http://[/%")})
        EXPECT_EQ(Await(http.Get(url)).outcome, Outcome::NeverSent) << url;
}

TEST_F(PocoHttpThreads, TheTimeoutHoldsForADrippingReply)
{
    LoopbackListener server([](Exchange& exchange) {
        exchange.SendRaw("HTTP/1.1 200 OK\r\n\r\n");
        // A byte arrives about every 0.02 seconds, so a timeout counted anew for each read would
        // never run out. The 0.3 seconds have to cover the whole exchange.
        while (exchange.Stall(0.02f))
            exchange.SendRaw("x");
    });
    EXPECT_EQ(Await(http.Send({.url = server.Url(), .timeoutSeconds = 0.3f})).Problem(), "Timed out");
}

TEST_F(PocoHttpThreads, ShuttingDownCutsWhatIsUnderWay)
{
    LoopbackListener server([](Exchange& exchange) { exchange.Stall(); });
    {
        // Both clients are destroyed at the end of this block with their 600 second timeouts
        // hardly begun, so the background threads can finish in time only if destruction cuts the
        // connections.
        PocoHttp leaving;
        PocoWebSocket socket;
        leaving.Send({.url = server.Url(), .timeoutSeconds = 600});
        socket.Connect(fmt::format("ws://127.0.0.1:{}/ws", server.Port()), 600);
        // Without this wait the clients could be gone before either request was under way, and the
        // test would prove nothing.
        ASSERT_TRUE(RunFramesUntil([&] { return server.Requests().size() == 2; }));
    }
    EXPECT_TRUE(WaitForBackgroundThreads(20));
}

TEST_F(PocoHttpThreads, HttpsNeedsATrustedCertificateForThatHost)
{
    const std::string ours = MakeCertificate("IP:127.0.0.1");
    LoopbackListener server(Greet, ours);
    PocoHttp trusting(ours);
    EXPECT_EQ(Await(trusting.Get(server.Url())).body, "hello");
    // The fixture's client was not given this certificate, so it gives up during the handshake,
    // before the request goes out.
    EXPECT_EQ(Await(http.Get(server.Url())).outcome, Outcome::NeverSent);

    PocoWebSocket socket(ours);
    EXPECT_EQ(Await(socket.Connect(fmt::format("wss://127.0.0.1:{}/ws", server.Port()), 20)).status, 101);
    socket.Close();
    EXPECT_TRUE(WaitForBackgroundThreads(20));

    // The client trusts this certificate, but it names another host, so only the host check can
    // refuse it. That has to work for a bare address and for a name, and the listener's empty list
    // confirms that no request got through.
    const std::string anothers = MakeCertificate("DNS:other.example.com");
    LoopbackListener impostor(Greet, anothers);
    PocoHttp misled(anothers);
    for (const char* host : {"127.0.0.1", "localhost"})
        EXPECT_EQ(Await(misled.Get(fmt::format("https://{}:{}/", host, impostor.Port()))).outcome, Outcome::NeverSent);
    EXPECT_TRUE(impostor.Requests().empty());
}
