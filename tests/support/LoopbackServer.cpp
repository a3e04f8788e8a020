/*
 * Serves canned answers from a web server that listens on its own thread. Routes are added to the
 * shared state by the calling thread, and Hang's handler waits there for a flag that Release sets.
 */
#include "support/LoopbackServer.h"

#include <atomic>
#include <httplib.h>
#include <thread>

namespace vx {

using namespace std::chrono_literals;

struct LoopbackServer::State {
    httplib::Server Server;
    // The order of the members matters: the port is bound before the thread starts to listen, and
    // the flag exists before a handler can read it.
    int Port = Server.bind_to_any_port("127.0.0.1");
    std::atomic<bool> IsReleased = false;
    std::thread Thread{[this] { Server.listen_after_bind(); }};

    std::string Route(const std::string& path, const std::function<void(httplib::Response&)>& answer) {
        Server.Get(path, [answer](const httplib::Request&, httplib::Response& response) { answer(response); });
        return "http://127.0.0.1:" + std::to_string(Port) + path;
    }
};

LoopbackServer::LoopbackServer() : mState(std::make_unique<State>()) {
    // Once the constructor returns, the server accepts requests and can be stopped.
    while (!mState->Server.is_running()) {
        std::this_thread::sleep_for(1ms);
    }
}

LoopbackServer::~LoopbackServer() {
    // Comes before stop and join, as a handler still waiting in Hang would keep the thread from
    // ending.
    Release();
    mState->Server.stop();
    mState->Thread.join();
}

std::string LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    return mState->Route(path, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/octet-stream");
    });
}

std::string LoopbackServer::Redirect(const std::string& path, std::string target) {
    return mState->Route(path,
                         [target = std::move(target)](httplib::Response& response) { response.set_redirect(target); });
}

std::string LoopbackServer::Hang(const std::string& path, std::string body) {
    // The raw pointer stays valid because the destructor joins the thread before the state is
    // freed.
    return mState->Route(path, [state = mState.get(), body = std::move(body)](httplib::Response& response) {
        while (!state->IsReleased) {
            std::this_thread::sleep_for(5ms);
        }
        response.set_content(body, "application/octet-stream");
    });
}

void LoopbackServer::Release() { mState->IsReleased = true; }

} // namespace vx
