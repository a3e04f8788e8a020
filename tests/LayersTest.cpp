// Holds the order of the layers, and keeps each library in its one folder, by reading the #include lines.
#include "engine/storage/Files.h"

#include <gtest/gtest.h>
#include <sstream>

namespace vx {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> Order = {"engine",       "platform", "foundation", "contracts", "player",
                                        "localisation", "ui",       "world",      "vehicle",   "services",
                                        "multiplayer",  "game",     "menu",       "content",   "apps"};

struct Include {
    fs::path File; ///< Relative to src/.
    std::string Target;
    bool IsOurs;
};

std::vector<Include> ReadIncludes() {
    const fs::path source = fs::canonical(Files::Asset("")).parent_path() / "src";
    std::vector<Include> includes;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        std::istringstream text(entry.is_regular_file() ? Files::Read(entry.path()) : "");
        for (std::string line; std::getline(text, line);) {
            if (line.starts_with("#include \"") || line.starts_with("#include <")) {
                const size_t first = line.find_first_of("\"<") + 1;
                includes.push_back({entry.path().lexically_relative(source),
                                    line.substr(first, line.find_first_of("\">", first) - first),
                                    line[first - 1] == '"'});
            }
        }
    }
    return includes;
}

size_t Rank(const fs::path& path) { return size_t(std::ranges::find(Order, path.begin()->string()) - Order.begin()); }

TEST(Layers, IncludeOnlyThemselvesAndThoseBeforeThem) {
    const std::vector<Include> includes = ReadIncludes();
    ASSERT_FALSE(includes.empty());
    for (const Include& include : includes) {
        EXPECT_LT(Rank(include.File), Order.size()) << include.File << " is in no layer";
        if (include.IsOurs) {
            EXPECT_LE(Rank(include.Target), Rank(include.File)) << include.File << " includes " << include.Target;
        }
    }
}

TEST(Layers, KeepEachLibraryInOneFolder) {
    const std::vector<Include> includes = ReadIncludes();
    for (const char* library : {"SDL", "GLES3/", "EGL/", "ft2build", "utf8proc", "cairo", "png.h", "AL/", "sqlite3",
                                "enet/", "curl/", "openssl/", "nlohmann/", "toml++/", "CLI/"}) {
        std::set<fs::path> folders;
        for (const Include& include : includes) {
            if (!include.IsOurs && include.Target.starts_with(library)) {
                folders.insert(include.File.parent_path());
            }
        }
        EXPECT_LE(folders.size(), 1U) << library << " is included from " << testing::PrintToString(folders);
    }
}

} // namespace
} // namespace vx
