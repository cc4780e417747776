// A real web server on 127.0.0.1 whose every answer, sound or faulty, is the test's own.
#pragma once

#include "platform/http/http.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class LoopbackListener
{
public:
    /// One request. The connection closes when the handler returns, so a handler that does nothing drops it.
    class Exchange
    {
    public:
        /// Its `url` is the path with the query.
        platform::HttpRequest request;

        virtual void Answer(int status, std::string_view body = {}) = 0;
        virtual void SendRaw(std::string_view bytes) = 0;
        /// Waits until the client or the listener closes, or that long. Tells whether the connection is still open.
        virtual bool Stall(float seconds = 60) = 0;

        virtual void AcceptWebSocket() = 0;
        /// Tells whether the pong came.
        virtual bool Ping() = 0;

    protected:
        ~Exchange() = default;
    };

    /// Runs on the connection's own thread.
    using Handler = std::function<void(Exchange&)>;

    /// With a file that holds a certificate and its key, it speaks HTTPS.
    explicit LoopbackListener(Handler handler, const std::string& certificateFile = {});
    /// Answers every request alike.
    LoopbackListener(int status, std::string body);
    ~LoopbackListener();

    int Port() const;
    std::string Url(std::string_view path = "/") const;
    std::vector<platform::HttpRequest> Requests() const;

    /// The port stays ours meanwhile.
    void RefuseConnections();
    void AcceptConnections();
    void DropOpenConnections();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
