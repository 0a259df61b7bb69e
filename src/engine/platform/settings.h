#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/world.h"

namespace engine {

/// The player's key-value store. Changes reach the file within a second, off the main thread, and when the world ends;
/// a kill at any moment leaves either the old values or the new.
class Settings : public Service {
public:
    using Value = std::variant<int, float, std::string>;

    /// Kept in memory only.
    Settings();
    /// A damaged file is set aside under the name "<file>.damaged", and the store starts empty.
    explicit Settings(std::filesystem::path file);
    ~Settings() override;

    /// Each gives the fallback when the key is absent or holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    const Value* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void Remove(std::string_view key);

    /// Writes what has changed now, and waits for it. A failure is logged.
    void Save();

    void OnFrameEnd() override;

private:
    struct Writing;

    void Set(std::string_view key, Value value);
    void BeginWrite();
    void FinishWrite();

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    std::unique_ptr<Writing> _writing;
    float _secondsUnsaved = 0;
    bool _isChanged = false;
    bool _lastWriteFailed = false;
};

}  // namespace engine
