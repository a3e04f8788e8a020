// A web server on loopback for tests.
#pragma once

#include <memory>
#include <string>

namespace vx {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    // Each sets up a path such as "/config", and returns its whole address. Set them all up before the first request.
    std::string Serve(const std::string& path, std::string body, int status = 200);
    std::string Redirect(const std::string& path, std::string target);
    /// Answers only after Release, or when the server ends.
    std::string Hang(const std::string& path, std::string body = {});
    void Release();

private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace vx
