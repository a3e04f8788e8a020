// HTTP requests that never hold up a frame.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace vx {

struct WebRequest {
    std::string Address; ///< http or https, also after redirects. An empty one fails.
    float TimeoutSeconds = 30;
    size_t MaxBytes = size_t{1} << 20;
};

struct WebReply {
    bool IsDone = false;
    std::string Error; ///< Empty on success. A status of 400 or more is an error.
    int Status = 0;
    std::string Body;
};

namespace Web {

/// Starts a GET. On a later frame the reply is filled in, and onDone is called, exactly once.
/// The time-out counts the engine's real time.
std::shared_ptr<const WebReply> Get(const WebRequest& request, std::function<void(const WebReply&)> onDone = {});
/// Whether any request is out on the network.
bool IsBusy();

// For the engine.
void DeliverReplies();
void Shutdown();

} // namespace Web
} // namespace vx
