/*
 * Holds numbers in a map that is loaded from a JSON file at construction and written back whole
 * after a change. Set and DeleteKey mark the change and call Save, which clears the mark only once
 * Replace has returned, so a failed write stays pending. Standard exceptions from loading or
 * saving are logged, not passed on.
 */
#include "engine/base/preferences.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace Orvane {

Preferences::Preferences(IFileSystem& files, std::filesystem::path path) : _files(files), _path(std::move(path)) {
    try {
        if (const std::optional<std::string> text = _path.empty() ? std::nullopt : _files.Read(_path)) {
            const JsonDocument document = JsonDocument::Parse(*text, _path.string());
            for (const auto& [key, value] : document.Root().Members()) {
                // Bounds loaded numbers to what the cast in GetInt can hold: 3e9 becomes
                // 2147483647.
                _values.emplace(key, std::clamp<double>(value.As<double>(), INT_MIN, INT_MAX));
            }
        }
    } catch (const std::exception& error) {
        Log::Error("Preferences ignored: {}", error.what());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? fallback : static_cast<int>(found->second);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? fallback : static_cast<float>(found->second);
}

void Preferences::DeleteKey(std::string_view key) {
    _isChanged |= _values.erase(std::string(key)) > 0;
    Save();
}

void Preferences::Set(std::string_view key, double value) {
    const auto [entry, isNew] = _values.emplace(key, value);
    // An existing entry is untouched by emplace, so the exchange stores the value and compares the
    // old one. A new entry already equals it and needs `isNew`.
    _isChanged |= std::exchange(entry->second, value) != value || isNew;
    Save();
}

void Preferences::Save() {
    if (!_isChanged || _path.empty()) {
        return;
    }
    try {
        _files.Replace(_path, Json(_values).dump(2));
        _isChanged = false;
    } catch (const std::exception& error) {
        Log::Error("Preferences not saved: {}", error.what());
    }
}

} // namespace Orvane
