// The settings: assets/settings.toml names every key with its type and default, and the player may override them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vx::Settings {

// Each throws for an unknown key or the wrong type.
std::string Text(std::string_view key);
int Integer(std::string_view key);
double Number(std::string_view key);
bool Flag(std::string_view key);
std::vector<std::string> List(std::string_view key);

/// Applies "KEY=VALUE", where a text needs no quotes and a list is split at commas. Throws, naming the key.
void Override(std::string_view assignment);
/// Returns to the defaults, then applies the file if it exists. Throws, naming the file and line.
void Load(const std::filesystem::path& playerFile);
std::vector<std::string> Keys();

} // namespace vx::Settings
