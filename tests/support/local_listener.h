// A listener on this machine's loopback address that notes the requests made to it.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <wx/string.h>

namespace varek::testing {

// A listener on 127.0.0.1 that notes the request line of every connection and answers 404; it
// stops by itself after `lifetime`, or when it goes.
class LocalListener {
public:
    explicit LocalListener(std::chrono::seconds lifetime = std::chrono::minutes(1))
        : lifetime(lifetime)
    {
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(socket, 16) != 0 ||
            ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }
    ~LocalListener()
    {
        stop = true;
        if (thread.joinable()) {
            thread.join();
        }
        if (socket >= 0) {
            ::close(socket);
        }
    }
    LocalListener(const LocalListener&) = delete;
    LocalListener& operator=(const LocalListener&) = delete;

    std::vector<std::string> Requests()
    {
        std::lock_guard lock(mutex);
        return requests;
    }
    wxString Address() const { return wxString::Format("http://127.0.0.1:%d", port); }
    int port = 0;

private:
    void Serve()
    {
        const auto end = std::chrono::steady_clock::now() + lifetime;
        while (!stop && std::chrono::steady_clock::now() < end) {
            pollfd wait{socket, POLLIN, 0};
            if (::poll(&wait, 1, 50) <= 0) {
                continue;
            }
            const int client = ::accept(socket, nullptr, nullptr);
            if (client < 0) {
                continue;
            }
            char buffer[512] = {};
            pollfd read{client, POLLIN, 0};
            const ssize_t got = ::poll(&read, 1, 2000) > 0 ? ::recv(client, buffer, 511, 0) : 0;
            const std::string request(buffer, got > 0 ? static_cast<size_t>(got) : 0);
            {
                std::lock_guard lock(mutex);
                requests.push_back(request.substr(0, request.find('\r')));
            }
            const char answer[] = "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n";
            static_cast<void>(::send(client, answer, sizeof answer - 1, MSG_NOSIGNAL));
            ::close(client);
        }
    }

    std::chrono::seconds lifetime;
    int socket = -1;
    std::atomic<bool> stop = false;
    std::mutex mutex;
    std::vector<std::string> requests;
    std::thread thread;
};

} // namespace varek::testing
