// The persistent key-value store. Writes go to memory at once, and reach the disk off the main thread as transactions
// of whole frames, so that a purchase is never half saved.
#pragma once

#include "engine/Engine.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vx::Preferences {

bool Has(std::string_view key);
// A key that is absent, or holds another kind of value, gives the fallback.
std::string GetText(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
void SetText(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void Remove(std::string_view key);
void RemoveAll();
/// In ascending order.
std::vector<std::string> Keys();
/// Sends the changes to the disk at the end of this frame. Without it they follow within a second.
void Save();
/// Some of this run's changes are in memory only: the disk refused them, or the save could not be read or repaired
/// in place.
bool IsKeptInMemory();

// For the engine.
/// A damaged store is moved aside, and the last good copy takes its place. `check` tells the game's save from a file
/// that only looks like it. Throws for a folder whose path is too long for the store.
void Open(const std::filesystem::path& folder, const SaveCheck& check = {});
void EndFrame(float realSeconds);
/// Waits until everything is on the disk.
void Close();

} // namespace vx::Preferences
