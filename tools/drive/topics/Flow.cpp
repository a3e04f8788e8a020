// Waiting, conditions, printing and statistics.
#include "drive/Session.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <numeric>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace vx::Drive {

namespace {

// Lets a script wait, check and measure. ParseCondition turns words into closures that read the
// game anew at each call, and Require runs frames until they hold or fails with what it found
// instead. The until and expect commands share that path: the first allows this default or the
// time after "within", the second passes 0. PrintStats and Hash sum up a run, as frame figures and
// as one value to compare.
constexpr double DefaultWaitSeconds = 30;

// Holds tests the condition and Found describes the present state for the failure message. Both
// may run long after parsing, so they own copies of their words, but they refer to the session,
// which must outlive them.
struct Condition {
    std::function<bool()> Holds;
    std::function<std::string()> Found;
};

// Works out all six outcomes and then picks one by name, so T needs every one of these operators.
template <class T> bool Compare(const T& value, const std::string& operation, const T& wanted) {
    const std::pair<std::string_view, bool> outcomes[] = {{"==", value == wanted}, {"!=", value != wanted},
                                                          {"<", value < wanted},   {"<=", value <= wanted},
                                                          {">", value > wanted},   {">=", value >= wanted}};
    for (const auto& [name, outcome] : outcomes) {
        if (name == operation) {
            return outcome;
        }
    }
    throw ScriptError("there is no comparison \"" + operation + '"');
}

bool KeyHolds(Session& session, const Words& words) {
    const std::string value = session.Read(words[0]);
    const auto number = AsNumber(value);
    const auto wanted = AsNumber(words[2]);
    // Two numbers compare by value, so "10" is above "9" and "1.0" equals "1", neither of which is
    // true of them as text. Otherwise both are compared as text, and Compare still runs first, so
    // an unknown operator throws in either case.
    if (number && wanted) {
        return Compare(*number, words[1], *wanted);
    }
    // A value that is absent, or no number, is neither above nor below anything.
    return Compare(value, words[1], words[2]) && (words[1] == "==" || words[1] == "!=");
}

// Part of a text is enough and case matters: "RACE" is found in "RACE OVER" but not in "Race".
bool IsTextVisible(const std::string& wanted) {
    return std::ranges::any_of(Vocabulary::Get().VisibleTexts(),
                               [&](const std::string& text) { return text.find(wanted) != std::string::npos; });
}

// One condition from words[at], which it moves past: text "T", no text "T", or KEY OP VALUE.
Condition ParseOne(Session& session, const Words& words, size_t& at) {
    const size_t left = words.size() - at;
    // The count is checked before the words are read, so a short condition cannot run past the
    // end. A "no" that is not followed by "text" is taken as the name of a key.
    const bool isNegated = left >= 3 && words[at] == "no" && words[at + 1] == "text";
    if (isNegated || (left >= 2 && words[at] == "text")) {
        const std::string wanted = words[at + (isNegated ? 2 : 1)];
        at += isNegated ? 3 : 2;
        // Comparing with isNegated flips the answer for "no text" and leaves it alone for "text".
        return {[=] { return IsTextVisible(wanted) != isNegated; },
                [] { return fmt::format("\"{}\"", fmt::join(Vocabulary::Get().VisibleTexts(), "\", \"")); }};
    }
    if (left < 3) {
        throw ScriptError(R"(a condition is text "T", no text "T", or KEY OP VALUE, and "or" joins conditions)");
    }
    const Words key(words.begin() + std::ptrdiff_t(at), words.begin() + std::ptrdiff_t(at + 3));
    at += 3;
    return {[&session, key] { return KeyHolds(session, key); }, [&session, key] { return session.Read(key[0]); }};
}

// Conditions joined by "or" hold when any of them does.
Condition ParseCondition(Session& session, const Words& words) {
    std::vector<Condition> conditions;
    // After each condition the words must end, or go on with "or" and at least one more word. In
    // "text A or k == 1" the position goes from 0 to 2, steps over "or" to 3, and ends at 6, the
    // number of words.
    for (size_t at = 0;;) {
        conditions.push_back(ParseOne(session, words, at));
        if (at == words.size()) {
            break;
        }
        if (words[at] != "or" || ++at == words.size()) {
            throw ScriptError(R"(conditions are joined by "or")");
        }
    }
    if (conditions.size() == 1) {
        return conditions.front();
    }
    // The list is copied into both closures, since the local one ends with this function.
    return {[conditions] { return std::ranges::any_of(conditions, [](const Condition& c) { return c.Holds(); }); },
            [conditions] {
                std::vector<std::string> found;
                for (const Condition& condition : conditions) {
                    found.push_back(condition.Found());
                }
                return fmt::format("{}", fmt::join(found, " or "));
            }};
}

void Require(Session& session, const Words& words, double seconds) {
    const Condition condition = ParseCondition(session, words);
    // A request to quit ends the wait early, or a closed game would be waited for until the limit.
    // The condition is then tested once more, because quitting alone does not fulfil it.
    if (!session.RunUntil([&] { return condition.Holds() || Engine::IsQuitRequested(); }, seconds) ||
        !condition.Holds()) {
        const std::string limit = seconds > 0 ? fmt::format(" within {} s", seconds) : "";
        throw Failure(fmt::format("expected {}{}, found {}", fmt::join(words, " "), limit, condition.Found()));
    }
}

void Until(Session& session, Words words) {
    double seconds = DefaultWaitSeconds;
    // The shortest condition has two words, so a limit needs at least four in all: "text OK within
    // 5" leaves "text OK" and 5 seconds. The words are taken by value because they are cut here.
    if (words.size() > 3 && words[words.size() - 2] == "within") {
        seconds = ToNumber(words.back());
        words.resize(words.size() - 2);
    }
    session.Start();
    Require(session, words, seconds);
}

double ResidentMebibytes() {
    size_t total = 0;
    size_t resident = 0;
    // The first two figures are the total and the resident size in pages: 2560 pages of 4096 bytes
    // make 10 MiB. If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in KiB.
    return double(usage.ru_maxrss) / 1024;
}

void PrintStats(Session& session, const Words& /*words*/) {
    // Takes the figures and leaves empty ones, so each call covers only the frames since the last.
    FrameStats stats = std::exchange(session.Stats, {});
    std::vector<float>& times = stats.Milliseconds;
    std::ranges::sort(times);
    const auto percentile = [&times](size_t percent) {
        // Relies on the sorting above. Of 200 times, p50 is the one at index 100 and p99 the one
        // at 198; any percent below 100 stays inside the list.
        return times.empty() ? 0 : times[times.size() * percent / 100];
    };
    // Here wall_s is the sum of the frame times, so time spent between frames is not in it.
    // Doubled braces print as single ones.
    fmt::print(R"({{"frames": {}, "wall_s": {:.4f}, "frame_ms_p50": {:.3f}, "frame_ms_p99": {:.3f}, )"
               R"("draw_calls_max": {}, "triangles_max": {}, "rss_mib": {:.1f}, "peak_mib": {:.1f}}})"
               "\n",
               times.size(), std::accumulate(times.begin(), times.end(), 0.0) / 1000, percentile(50), percentile(99),
               stats.MostDrawCalls, stats.MostTriangles, ResidentMebibytes(), PeakMebibytes());
}

std::string Hash(Session& /*session*/) {
    Hasher hasher;
    for (const auto& addPart : Vocabulary::Get().HashParts) {
        addPart(hasher);
    }
    // The leading "h" keeps a hash made up of digits alone from being read as a number, so
    // KeyHolds compares hashes as text.
    return fmt::format("h{:016x}", hasher.Value());
}

const Topic Flow([](Vocabulary& words) {
    auto& commands = words.Commands;
    commands["wait"] = {1, 1, "wait SECONDS", [](Session& s, const Words& w) { s.Wait(ToNumber(w[0])); }};
    commands["until"] = {2, 20, "until CONDITION [within SECONDS]", Until};
    commands["expect"] = {2, 20, "expect CONDITION", [](Session& s, const Words& w) { Require(s, w, 0); }};
    commands["allow"] = {2, 2, "allow error \"TEXT\"", [](Session& s, const Words& w) {
                             if (w[0] != "error") {
                                 throw ScriptError("usage: allow error \"TEXT\"");
                             }
                             s.AllowError(w[1]);
                         }};
    commands["print"] = {1, 1, "print KEY", [](Session& s, const Words& w) { fmt::print("{}\n", s.Read(w[0])); }};
    commands["stats"] = {0, 0, "stats", PrintStats};
    commands["scene"] = {1, 1, "scene NAME", [](Session& s, const Words& w) { s.OpenScene(w[0]); }};
    // 60 gives steps of a sixtieth of a second. The lower bound of 0.1 avoids a division by zero
    // and limits a step to 10 seconds.
    commands["framerate"] = {1, 1, "framerate FRAMES_A_SECOND",
                             [](Session& s, const Words& w) { s.FrameSeconds = 1 / std::max(ToFloat(w[0]), 0.1f); }};
    // Counts from the clock's present time, so repeated calls add up: 86400 moves it on by a day
    // each time.
    commands["clock"] = {1, 1, "clock SECONDS_FORWARD",
                         [](Session&, const Words& w) { Clock::Set(Clock::UtcNow().AddSeconds(ToNumber(w[0]))); }};

    words.Keys["scene"] = [](Session&) { return Scenes::ActiveIndex() < 0 ? "none" : Scenes::ActiveName(); };
    // How many look-ups have walked the whole scene since the start: a frame's work should add none.
    words.Keys["scene.searches"] = [](Session&) { return std::to_string(Scenes::SearchCount()); };
    words.Keys["hash"] = Hash;
    words.Keys["time.real"] = [](Session&) { return fmt::format("{:.4f}", Time::RealNow()); };
    words.Keys["time.scale"] = [](Session&) { return fmt::format("{}", Time::Scale()); };
    words.Keys["quit"] = [](Session&) { return fmt::format("{}", Engine::IsQuitRequested()); };
});

} // namespace
} // namespace vx::Drive
