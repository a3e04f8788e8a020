// Reads the TOML data files. Every mistake throws an error that names the file, the line and the key.
//
//     const DataNode car = DataFile::Load("cars/Roadster.toml");
//     const float mass = car["mass"].Float(500, 4000);
//     const Color trim = car["trim"].Or(Colors::Black);
//     for (const DataNode& gear : car["gears"].Items()) { ... }
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Log.h"

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vx {

/// A value, list or table of a file, or the place where one is missing. It keeps its file alive.
class DataNode {
public:
    enum class Kind { eMissing, eFlag, eInteger, eNumber, eText, eList, eTable };

    Kind GetKind() const;
    explicit operator bool() const { return mNode != nullptr; }
    /// A table's entry, which may be missing.
    DataNode operator[](std::string_view key) const;
    /// A list's items; none when it is missing.
    std::vector<DataNode> Items() const;
    /// A table's keys in the order of the file; none when it is missing.
    std::vector<std::string> Keys() const;
    /// Refuses any other key, which catches typing errors.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    bool Flag() const;
    int Int(int low = std::numeric_limits<int>::min(), int high = std::numeric_limits<int>::max()) const;
    float Float(float low = std::numeric_limits<float>::lowest(), float high = std::numeric_limits<float>::max()) const;
    double Double() const;
    std::string Text() const;
    Vec2 Vector2() const;
    Vec3 Vector3() const;
    /// From "#rrggbb" or "#rrggbbaa".
    Color Colour() const;
    std::vector<float> Floats() const;
    std::vector<std::string> Texts() const;
    /// The value that belongs to this text: `node.Choice<Drive>({{"front", Drive::eFront}, ...})`.
    template <class T> T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const std::string text = Text();
        for (const auto& [name, value] : choices) {
            if (name == text) {
                return value;
            }
        }
        Fail("has the unknown value \"" + Log::Quote(text) + "\"");
    }

    // The value, or the fallback when it is missing.
    bool Or(bool fallback) const { return *this ? Flag() : fallback; }
    int Or(int fallback) const { return *this ? Int() : fallback; }
    float Or(float fallback) const { return *this ? Float() : fallback; }
    std::string Or(const char* fallback) const { return *this ? Text() : fallback; }
    Vec2 Or(Vec2 fallback) const { return *this ? Vector2() : fallback; }
    Vec3 Or(Vec3 fallback) const { return *this ? Vector3() : fallback; }
    Color Or(Color fallback) const { return *this ? Colour() : fallback; }

    /// Throws "FILE:LINE: 'KEY' problem".
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    friend class DataFile;
    struct Document;

    DataNode Below(const void* node, std::string key) const;
    void Require(Kind kind, const char* description) const;

    std::shared_ptr<const Document> mDocument;
    const void* mNode = nullptr;
    std::string mKey;
    int mLine = 1;
};

class DataFile {
public:
    /// A file under assets/, parsed once a process.
    static DataNode Load(std::string_view assetPath);
    static DataNode Parse(std::string_view text, std::string_view fileName);
};

} // namespace vx
