// Holds the order of the layers, and of the engine's own folders, and keeps each library in its one folder, by
// reading the #include lines.
#include "engine/storage/Files.h"

#include <gtest/gtest.h>
#include <sstream>

namespace vx {
namespace {

namespace fs = std::filesystem;

/// The folders of src/, each of which may include only itself and those before it.
const std::vector<std::string> Layers = {
    "engine",  "toolkit",  "platform",    "foundation", "contracts", "player",  "localisation", "ui",  "world",
    "vehicle", "services", "multiplayer", "game",       "menu",      "content", "relay",        "apps"};

/// The same inside engine/. Its frame's interface (Engine.h) is seen by the widgets and the window, and Engine.cpp
/// puts every folder together.
const std::vector<std::string> EngineFolders = {"core",    "input", "Engine.h", "PerEngine.h", "storage", "text",
                                                "web",     "scene", "audio",    "animation",   "physics", "render",
                                                "widgets", "tween", "window",   "Engine.cpp"};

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

/// The place of a path's first part in the list, or the list's size.
size_t Rank(const std::vector<std::string>& order, const fs::path& path) {
    return size_t(std::ranges::find(order, path.begin()->string()) - order.begin());
}

/// What breaks the order: a file in no layer, or an include of a later layer or of a later folder of the engine.
std::vector<std::string> Breaches(const std::vector<Include>& includes) {
    std::vector<std::string> breaches;
    for (const Include& include : includes) {
        if (Rank(Layers, include.File) == Layers.size()) {
            breaches.push_back(include.File.string() + " is in no layer");
        }
        if (!include.IsOurs) {
            continue;
        }
        const fs::path target = include.Target;
        if (Rank(Layers, target) > Rank(Layers, include.File)) {
            breaches.push_back(include.File.string() + " includes " + include.Target);
        } else if (*include.File.begin() == "engine" && *target.begin() == "engine") {
            const fs::path file = include.File.lexically_relative("engine");
            const fs::path wanted = target.lexically_relative("engine");
            if (Rank(EngineFolders, file) == EngineFolders.size()) {
                breaches.push_back(include.File.string() + " is in no folder of the engine");
            } else if (Rank(EngineFolders, wanted) > Rank(EngineFolders, file)) {
                breaches.push_back(include.File.string() + " includes " + include.Target);
            }
        }
    }
    return breaches;
}

TEST(Layers, IncludeOnlyThemselvesAndThoseBeforeThem) {
    const std::vector<Include> includes = ReadIncludes();
    ASSERT_FALSE(includes.empty());
    EXPECT_EQ(Breaches(includes), std::vector<std::string>{});
}

TEST(Layers, FindAPlantedIncludeAgainstTheOrder) {
    const std::vector<std::pair<Include, std::string>> planted = {
        {{"toolkit/shapes/Shape.h", "content/models/CarModel.h", true},
         "toolkit/shapes/Shape.h includes content/models/CarModel.h"},
        {{"engine/core/Log.h", "toolkit/screens/Node.h", true}, "engine/core/Log.h includes toolkit/screens/Node.h"},
        {{"engine/core/Log.h", "engine/widgets/Label.h", true}, "engine/core/Log.h includes engine/widgets/Label.h"},
        {{"engine/scene/Object.h", "engine/render/Mesh.h", true},
         "engine/scene/Object.h includes engine/render/Mesh.h"},
        {{"engine/audio/Audio.h", "engine/physics/Physics.h", true},
         "engine/audio/Audio.h includes engine/physics/Physics.h"},
        {{"engine/render/Mesh.h", "engine/widgets/Label.h", true},
         "engine/render/Mesh.h includes engine/widgets/Label.h"},
        {{"engine/gadgets/Thing.h", "engine/core/Log.h", true}, "engine/gadgets/Thing.h is in no folder of the engine"},
        {{"gadgets/Thing.h", "engine/core/Log.h", true}, "gadgets/Thing.h is in no layer"},
    };
    for (const auto& [include, breach] : planted) {
        EXPECT_EQ(Breaches({include}), std::vector<std::string>{breach});
    }
    // Those that keep the order.
    EXPECT_EQ(Breaches({{"content/models/CarModel.h", "toolkit/body/CarPart.h", true},
                        {"toolkit/body/Coat.h", "engine/core/Color.h", true},
                        {"engine/widgets/Label.h", "engine/render/Mesh.h", true},
                        {"engine/Engine.cpp", "engine/window/Window.h", true},
                        {"engine/core/Log.h", "fmt/format.h", false}}),
              std::vector<std::string>{});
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
