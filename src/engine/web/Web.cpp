/*
 * Runs a GET on a thread of its own and hands the outcome back on a later frame. Get queues a
 * Transfer, Fetch fills its Result on the thread and raises IsFinished, and DeliverReplies moves
 * the Result into the Reply that the caller holds and calls OnDone. The list has no lock, so Get,
 * IsBusy, DeliverReplies and Shutdown must be called from one thread.
 */
#include "engine/web/Web.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/web/Url.h"

#include <algorithm>
#include <atomic>
#include <curl/curl.h>
#include <thread>
#include <utility>
#include <vector>

namespace vx::Web {

namespace {

constexpr long MaxRedirects = 5;
constexpr int CancelCheckMilliseconds = 50;

/// One request. Its thread alone touches Result until it sets IsFinished.
struct Transfer {
    WebRequest Request;
    WebReply Result;
    std::atomic<bool> IsFinished = false;
    std::shared_ptr<WebReply> Reply = std::make_shared<WebReply>();
    std::function<void(const WebReply&)> OnDone;
    // DeliverReplies skips this frame, so that even a request that fails at once is answered after
    // Get has returned.
    int64_t StartFrame = Time::FrameCount();
    double Deadline = 0;
    // Last, so that it is destroyed first: its destructor asks for a stop and joins while the
    // members that Fetch uses still exist.
    std::jthread Thread;
};

// Pointers, because the threads hold the address of their Transfer while the list grows.
std::vector<std::unique_ptr<Transfer>> gTransfers;

// Called by libcurl on the transfer's thread. Returning less than count makes it fail the
// transfer, so MaxBytes bounds the body: at the default, 1048576 bytes pass and one more does not.
size_t Receive(char* bytes, size_t /*one*/, size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    if (transfer.Result.Body.size() + count > transfer.Request.MaxBytes) {
        transfer.Result.Error = "The answer is too large";
        return 0;
    }
    transfer.Result.Body.append(bytes, count);
    return count;
}

// Through the multi interface, so that a transfer can be dropped while its server is silent.
CURLcode Perform(CURL* request, const std::stop_token& stop) {
    CURLM* driver = curl_multi_init();
    curl_multi_add_handle(driver, request);
    int running = 1;
    while (curl_multi_perform(driver, &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(driver, nullptr, 0, CancelCheckMilliseconds, nullptr);
    }
    // No message means that the transfer did not reach its end. The result is copied out now, as
    // the message does not outlive the handle's removal.
    const CURLMsg* message = curl_multi_info_read(driver, &running);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver, request);
    curl_multi_cleanup(driver);
    return result;
}

void Fetch(const std::stop_token& stop, Transfer* transfer) {
    CURL* request = curl_easy_init();
    curl_easy_setopt(request, CURLOPT_URL, transfer->Request.Address.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(request, CURLOPT_USERAGENT, "Vortaxa/" VORTAXA_VERSION);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, transfer);
    const CURLcode outcome = Perform(request, stop);
    long status = 0;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(request);

    WebReply& result = transfer->Result;
    result.Status = int(status);
    if (outcome != CURLE_OK) {
        result.Body.clear();
        result.Error = result.Error.empty() ? curl_easy_strerror(outcome) : result.Error;
    } else if (status >= 400) {
        result.Error = fmt::format("HTTP status {}", status);
    }
    // Must come last: from here on DeliverReplies may move the Result away.
    transfer->IsFinished = true;
}

void Answer(Transfer& transfer, WebReply reply) {
    reply.IsDone = true;
    *transfer.Reply = std::move(reply);
    try {
        if (transfer.OnDone) {
            std::exchange(transfer.OnDone, {})(*transfer.Reply);
        }
    } catch (const std::exception& exception) {
        Log::Exception("the answer to a web request", exception);
    }
}

} // namespace

std::shared_ptr<const WebReply> Get(const WebRequest& request, std::function<void(const WebReply&)> onDone) {
    Transfer& transfer = *gTransfers.emplace_back(std::make_unique<Transfer>());
    transfer.Request = request;
    transfer.OnDone = std::move(onDone);
    // Zero or less takes the default of 30 seconds.
    transfer.Deadline = Time::RealNow() + (request.TimeoutSeconds > 0 ? request : WebRequest{}).TimeoutSeconds;

    const std::optional<Url> url = request.Address.empty() ? std::nullopt : Url::Parse(request.Address);
    if (url && url->IsWeb()) {
        // Runs once, before the first thread starts to use libcurl.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        transfer.Thread = std::jthread(Fetch, &transfer);
    } else {
        transfer.Result.Error = request.Address.empty() ? "No address" : "Not an http or https address";
        transfer.IsFinished = true;
    }
    return transfer.Reply;
}

bool IsBusy() {
    return std::ranges::any_of(gTransfers, [](const auto& each) { return !each->IsFinished && !each->Reply->IsDone; });
}

void DeliverReplies() {
    // The count is taken first, because OnDone may call Get; what that appends waits for a later
    // frame.
    for (size_t i = 0, count = gTransfers.size(); i < count; ++i) {
        Transfer& transfer = *gTransfers[i];
        if (transfer.Reply->IsDone || transfer.StartFrame == Time::FrameCount()) {
            continue;
        }
        if (transfer.IsFinished) {
            Answer(transfer, std::move(transfer.Result));
        } else if (Time::RealNow() >= transfer.Deadline) {
            // The thread may still be writing Result, so the time-out gets a reply of its own. The
            // transfer stays in the list until IsFinished, to spare the frame a long wait in join.
            transfer.Thread.request_stop();
            Answer(transfer, {.Error = "Request timeout"});
        }
    }
    std::erase_if(gTransfers, [](const auto& each) { return each->IsFinished && each->Reply->IsDone; });
}

// Stops and joins the threads; callbacks still waiting are dropped without a call.
void Shutdown() { gTransfers.clear(); }

} // namespace vx::Web
