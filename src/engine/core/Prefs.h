#pragma once

#include <string>

// The key-value preference store, kept in the data folder. A missing key, or a value that does not read as the type
// asked for, gives the fallback.
namespace engine::Prefs {

bool Has(const std::string& key);

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

void Delete(const std::string& key);
void DeleteAll();

// Writes changes to disk now. The engine does so itself at the end of every frame.
void Save();

}  // namespace engine::Prefs
