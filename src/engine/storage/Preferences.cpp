/*
 * Serves reads and writes from a map in memory, and hands the changes to a worker thread as jobs
 * on the database file. A setter updates gValues and notes the difference in gChanges; EndFrame
 * decides when SendChanges moves that whole batch into one commit. Open has to come before the
 * first batch goes out, and Close drains the worker before it lets the file go.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/PreferenceFile.h"
#include "engine/storage/Worker.h"

namespace vx::Preferences {

namespace {

/// Half of the second that a change may take to reach the disk; the rest is for the frame and the write.
constexpr float SaveDelaySeconds = 0.5f;

struct Disk {
    // Declared before the worker so that it is destroyed after it: the worker's destructor
    // finishes its jobs, and they still use this file.
    PreferenceFile File;
    Worker Writer;
};

PreferenceFile::Values gValues;
PreferenceFile::Values gChanges;
float gSecondsUnsaved = 0;
bool gSaveWanted = false;
std::unique_ptr<Disk> gDisk;

template <class T> const T* Find(std::string_view key) {
    const auto found = gValues.find(key);
    return found == gValues.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Database::Value value) {
    auto& [name, stored] = *gValues.try_emplace(std::string(key)).first;
    // A new key starts with an empty value, so its first value is noted; setting 5 over a stored 5
    // costs no write.
    if (stored != value) {
        stored = value;
        gChanges[name] = std::move(value);
    }
}

void SendChanges() {
    gSecondsUnsaved = 0;
    gSaveWanted = false;
    gDisk->Writer.Post([file = &gDisk->File, changes = std::exchange(gChanges, {})] { file->Commit(changes); });
}

} // namespace

bool Has(std::string_view key) { return gValues.contains(key); }

std::string GetText(std::string_view key, std::string_view fallback) {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const auto* integer = Find<int64_t>(key);
    return integer ? int(*integer) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const auto* number = Find<double>(key);
    return number ? float(*number) : fallback;
}

void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
void SetFloat(std::string_view key, float value) { Set(key, double{value}); }

void Remove(std::string_view key) {
    if (const auto found = gValues.find(key); found != gValues.end()) {
        // The empty value tells the commit to remove the key. It is noted first because the erase
        // destroys found->first.
        gChanges[found->first] = {};
        gValues.erase(found);
    }
}

void RemoveAll() {
    for (const std::string& key : Keys()) {
        Remove(key);
    }
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : gValues) {
        keys.push_back(key);
    }
    return keys;
}

void Save() { gSaveWanted = true; }

bool IsKeptInMemory() { return gDisk && gDisk->File.IsKeptInMemory(); }

void Open(const std::filesystem::path& folder, const SaveCheck& check) {
    gDisk.reset(new Disk{PreferenceFile(folder, check)});
    gValues = gDisk->File.Load();
    gChanges.clear();
    if (!gValues.empty()) {
        gDisk->Writer.Post([file = &gDisk->File] { file->KeepCopy(); });
    }
}

void EndFrame(float realSeconds) {
    if (gChanges.empty()) {
        gSaveWanted = false;
        return;
    }
    // With frames of 0.25 s, a change goes out at the end of the second frame, its own included.
    gSecondsUnsaved += realSeconds;
    if (gSaveWanted || gSecondsUnsaved >= SaveDelaySeconds) {
        SendChanges();
    }
}

void Close() {
    if (gDisk) {
        SendChanges();
        gDisk->Writer.Post([file = &gDisk->File] { file->Close(); });
        gDisk.reset();
    }
    gValues.clear();
}

} // namespace vx::Preferences
