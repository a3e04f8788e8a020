/*
 * Appends events as JSON lines to a journal that lives from Start to the engine's shutdown,
 * provided the setting is on. Without a journal Send returns at once, so callers need not check.
 */
#include "platform/analytics/Analytics.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Worker.h"

#include <algorithm>
#include <fstream>

namespace vx::Analytics {

namespace {

struct Journal {
    std::filesystem::path File = Profile::Folder() / FileName;
    std::string Dimension;
    Worker Writer;
};

std::unique_ptr<Journal> gJournal;

} // namespace

void Start(std::string_view dimension) {
    if (Settings::Flag("analytics.enabled")) {
        gJournal = std::make_unique<Journal>();
        gJournal->Dimension = dimension;
        Engine::AtShutdown([] { gJournal.reset(); });
    }
}

void Send(std::string_view kind, std::vector<Json::Member> details) {
    if (!gJournal) {
        return;
    }
    Json::Record event{{{"time", Clock::UtcNow().Format("yyyy-MM-ddTHH:mm:ssZ")}, {"kind", std::string(kind)}}};
    std::ranges::move(details, std::back_inserter(event.Members));
    if (!gJournal->Dimension.empty()) {
        event.Members.push_back({"dimension", gJournal->Dimension});
    }
    // The job owns copies of the path and the finished line, so it reads nothing of the journal
    // from the worker thread.
    gJournal->Writer.Post([file = gJournal->File, line = event.Write()] {
        // Flushing inside the condition makes a failed write show in the stream's state before it
        // is tested.
        if (!(std::ofstream(file, std::ios::app) << line << '\n' << std::flush)) {
            Log::Warning("Cannot write to {}", file.string());
        }
    });
}

} // namespace vx::Analytics
