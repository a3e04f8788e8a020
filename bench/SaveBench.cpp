#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "player/GameSave.h"
#include "player/store/Cryp.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace vx {
namespace {

/// Asks the game's check of every value, as the start does beside a copy and before a copy is kept.
int64_t AsWritten(const SaveCheck& check, const std::vector<std::pair<std::string, std::string>>& values) {
    int64_t passed = 0;
    for (const auto& [key, text] : values) {
        passed += check.IsAsWritten(key, text) ? 1 : 0;
    }
    return passed;
}

/// A profile of a million rows: a car's, a colour's, another part's and the player's keys by turns, each with an
/// enciphered number. Budget: 0.2 s, a small part of a start with such a profile, which takes some seconds.
void TellAMillionRowsAsWritten(benchmark::State& state) {
    const Files::TemporaryFolder profile;
    const Engine engine({.ProfileFolder = profile.Path()});
    const SaveCheck check = GameSave::Check();
    const std::string keys[] = {"asq32j{}", "1xd538a{}_x", "platform.reminders.{}.due", "ukzbyt16"};
    std::vector<std::pair<std::string, std::string>> values;
    for (int row = 0; row < 1'000'000; ++row) {
        values.emplace_back(fmt::format(fmt::runtime(keys[row % 4]), row),
                            Cryp::Encrypt(std::to_string(row), Cryp::Password()));
    }
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(AsWritten(check, values));
    }
}
BENCHMARK(TellAMillionRowsAsWritten)->Unit(benchmark::kMillisecond);

/// A car's name enciphered to 50 MB. Budget: 0.1 s.
void TellALargeValueAsWritten(benchmark::State& state) {
    const Files::TemporaryFolder profile;
    const Engine engine({.ProfileFolder = profile.Path()});
    const SaveCheck check = GameSave::Check();
    const std::vector<std::pair<std::string, std::string>> values = {
        {"asq32j1", Cryp::Encrypt(std::string(25 << 20, 'W'), Cryp::Password())}};
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(AsWritten(check, values));
    }
}
BENCHMARK(TellALargeValueAsWritten)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vx
