#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/world.h"

namespace engine {

class OpenFile;

/// The player's key-value store. Changes reach the file within a second, off the main thread, and when the world ends;
/// a kill at any moment leaves either the old values or the new. A long text, once in the file, is kept there alone and
/// read back when asked for.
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
    std::optional<Value> Find(std::string_view key) const;
    bool Has(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void Remove(std::string_view key);

    /// Writes what has changed now, and waits for it. A failure is logged.
    void Save();

    void OnFrameEnd() override;

    /// Where a text kept in the file alone lies in it.
    struct Stored {
        uint64_t Offset = 0;
        size_t Length = 0;
    };
    /// A value as the store holds it: the types of `Value`, in the same order, and then `Stored`.
    using Held = std::variant<int, float, std::string, Stored>;

private:
    struct Writing;

    void Set(std::string_view key, Value value);
    bool Holds(const Held& held, const Value& value) const;
    std::string ReadStored(const Stored& stored) const;
    void BeginWrite();
    void FinishWrite();

    std::filesystem::path _file;
    std::map<std::string, Held, std::less<>> _values;
    /// The file that the stored texts are in.
    std::shared_ptr<const OpenFile> _kept;
    /// Those changed since the write under way began.
    std::set<std::string, std::less<>> _changedWhileWriting;
    std::unique_ptr<Writing> _writing;
    float _secondsUnsaved = 0;
    bool _isChanged = false;
    bool _lastWriteFailed = false;
};

}  // namespace engine
