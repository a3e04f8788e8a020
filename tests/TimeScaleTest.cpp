// Holds that the game's time scale has one owner: no other file of the game, its tools or its tests sets it, so that
// what holds the game still, and why, can be read in one place.
#include "engine/storage/Files.h"

#include <gtest/gtest.h>
#include <sstream>

namespace vx {
namespace {

namespace fs = std::filesystem;

/// The owner, and the engine with its own tests, which lie beneath the owner and know nothing of what holds the game.
bool MaySetTheScale(const fs::path& file) {
    const std::string path = file.generic_string();
    return path == "src/foundation/timers/GameSpeed.cpp" || path.starts_with("src/engine/") ||
           path.starts_with("tests/engine/") || path == "tests/TimeScaleTest.cpp";
}

/// Each line, as "file:line", that sets the scale outside the owner. The file's text is given by a reader.
std::vector<std::string> SettersOutsideTheOwner(const std::vector<std::pair<fs::path, std::string>>& files) {
    std::vector<std::string> setters;
    for (const auto& [file, text] : files) {
        std::istringstream lines(text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            if (line.find("Time::SetScale(") != std::string::npos && !MaySetTheScale(file)) {
                setters.push_back(file.generic_string() + ":" + std::to_string(number));
            }
        }
    }
    return setters;
}

TEST(TimeScale, IsSetByItsOwnerAlone) {
    const fs::path root = fs::canonical(Files::Asset("")).parent_path();
    std::vector<std::pair<fs::path, std::string>> files;
    for (const char* folder : {"src", "tools", "tests"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
                files.emplace_back(entry.path().lexically_relative(root), Files::Read(entry.path()));
            }
        }
    }
    ASSERT_GT(files.size(), 100U);
    EXPECT_EQ(SettersOutsideTheOwner(files), std::vector<std::string>{});

    // A scene of the runner that sets it past the owner is found; the owner itself is not.
    EXPECT_EQ(SettersOutsideTheOwner({{"tools/drive/scenes/Track.cpp", "void Start() {\n    Time::SetScale(1.2f);\n}"},
                                      {"src/foundation/timers/GameSpeed.cpp", "Time::SetScale(PlayScale);"}}),
              std::vector<std::string>{"tools/drive/scenes/Track.cpp:2"});
}

} // namespace
} // namespace vx
