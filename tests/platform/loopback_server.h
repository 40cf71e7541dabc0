#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace tamrin {

/// A TCP socket on 127.0.0.1.
class Socket {
public:
    explicit Socket(int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
        : handle_(handle) {}
    Socket(const Socket&) = delete;
    ~Socket() { close(handle_); }

    /// Takes a free port and gives its number.
    int bindAnywhere() {
        sockaddr_in address = loopback(0);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(handle_, generic, size) != 0 || getsockname(handle_, generic, &size) != 0)
            return 0;
        return ntohs(address.sin_port);
    }
    bool connectTo(int port) {
        const sockaddr_in address = loopback(port);
        return connect(handle_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    bool write(std::string_view bytes) {
        return send(handle_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }
    /// What has come; empty once the peer has hung up.
    std::string read() {
        char bytes[4096];
        return {bytes, static_cast<std::size_t>(
                           std::max<ssize_t>(0, recv(handle_, bytes, sizeof bytes, 0)))};
    }
    /// Gives up on a read or a write after that long, as if the peer had hung up.
    void setPatience(std::chrono::milliseconds patience) {
        const timeval limit{patience.count() / 1000, patience.count() % 1000 * 1000};
        for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
            setsockopt(handle_, SOL_SOCKET, option, &limit, sizeof limit);
    }
    int handle() const { return handle_; }

private:
    static sockaddr_in loopback(int port) {
        return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    }

    int handle_;
};

/// Answers each request with whatever the function writes, and hangs up.
class LoopbackServer {
public:
    explicit LoopbackServer(std::function<void(Socket&)> answer) : port_(listener_.bindAnywhere()) {
        listen(listener_.handle(), 8);
        thread_ = std::jthread{[this, answer = std::move(answer)] {
            for (int handle; (handle = accept(listener_.handle(), nullptr, nullptr)) >= 0;) {
                Socket client{handle};
                client.read();
                answer(client);
            }
        }};
    }
    ~LoopbackServer() { shutdown(listener_.handle(), SHUT_RDWR); }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    Socket listener_;
    int port_;
    std::jthread thread_;
};

}  // namespace tamrin
