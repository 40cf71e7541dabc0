#pragma once

#include <string_view>

/// The saved state: integers and floats by key. Writes stay in memory until a flush, a scene load,
/// a loss of focus or the end of the game.
namespace tamrin::prefs {

/// A key that is absent, of the other type or not finite reads as 0.
int getInt(std::string_view key);
float getFloat(std::string_view key);
bool has(std::string_view key);
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void flush();

}  // namespace tamrin::prefs
