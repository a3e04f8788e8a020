// How a list reports its misuse.
#include "engine/scene/Scenes.h"
#include "foundation/StackTrace.h"
#include "ui/controls/UIScrolClickItem.h"
#include "ui/controls/UIScrollClickItemManager.h"

#include <cstdlib>
#include <fmt/format.h>

namespace vx {

namespace {

constexpr size_t QualityStackTraceMaxLength = 2048;
/// The capture and the report themselves.
constexpr int SkippedFrames = 2;

std::string CaptureQualityStackTrace() {
    const std::string trace = StackTrace(SkippedFrames);
    // A cut trace keeps 2048 characters and gains the 12 of the marker, so the result can reach
    // 2060.
    return trace.size() > QualityStackTraceMaxLength ? trace.substr(0, QualityStackTraceMaxLength) + "\n<truncated>"
                                                     : trace;
}

// Returns a view of one of its arguments, so a temporary passed in must outlive the use, as it
// does within a single format call.
std::string_view Or(std::string_view text, std::string_view fallback) { return text.empty() ? fallback : text; }

} // namespace

void UIScrollClickItemManager::ReportQualityIssue(std::string_view code, std::string_view requestedName,
                                                  bool withAnimation, Severity severity) {
    // The key leaves out the requested name: two different unknown names give one report, with the
    // details of the first.
    if (mReportedQualityIssues.insert(fmt::format("{}|{}", code, Owner().Name())).second) {
        std::string message = fmt::format(
            "[UIScrollClickItemManager] {} | Manager={} | Scene={} | Hierarchy={} | Requested={} | WithAnimation={} | "
            "CurrentActiveSprite={} | ActiveItem={} | RegisteredItems={}\nStackTrace:\n{}",
            code, Owner().Name(), Or(Scenes::ActiveName(), "<invalid>"), Owner().Path(),
            Or(requestedName, "<null_or_empty>"), withAnimation ? "True" : "False",
            CurrentActiveSprite ? "True" : "False", mActiveItem ? mActiveItem->ItemName : "<null>",
            mScrollItemsByName.size(), CaptureQualityStackTrace());
        mPendingQualityIssues.push_back({std::move(message), severity});
    }
    // Runs for a repeated issue too, so that reports held back earlier go out once analytics is
    // ready.
    FlushPendingQualityIssues();
}

void UIScrollClickItemManager::FlushPendingQualityIssues() {
    const QIVAnalytics& analytics = QIVAnalytics::Instance();
    // Until then the reports stay queued for a later call.
    if (analytics.IsInitialized()) {
        // The list is emptied before sending, so no report goes out twice, and one added meanwhile
        // waits in the new list.
        for (const PendingReport& report : std::exchange(mPendingQualityIssues, {})) {
            analytics.NewErrorEvent(report.Message, report.Level);
        }
    }
}

} // namespace vx
