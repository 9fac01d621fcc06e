#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/file_system.h"

namespace Orvane {

/// A few numbers that outlive the run, such as the language. Every change is written at once.
class Preferences {
public:
    /// With an empty path nothing is kept.
    Preferences(IFileSystem& files, std::filesystem::path path);

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void DeleteKey(std::string_view key);

    /// Writes again if the last write failed.
    void Save();

private:
    void Set(std::string_view key, double value);

    IFileSystem& _files;
    std::filesystem::path _path;
    std::map<std::string, double, std::less<>> _values;
    bool _isChanged = false;
};

} // namespace Orvane
