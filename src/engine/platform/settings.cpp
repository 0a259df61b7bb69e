#include "engine/platform/settings.h"

#include <charconv>
#include <future>
#include <iterator>
#include <optional>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

using Values = std::map<std::string, Settings::Value, std::less<>>;

constexpr float SecondsBetweenWrites = 0.5f;

// Between these two lines, each entry is "<i|f|s> <length>:<key> <length>:<value>\n", so any bytes may be stored.
constexpr std::string_view FirstLine = "settings 1\n";
constexpr std::string_view LastLine = "end\n";
constexpr std::string_view TypeLetters = "ifs";

/// A text is given as it stands; a number is written into `number`.
std::string_view Written(const Settings::Value& value, std::string& number) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    number = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    return number;
}

/// Sized before it is filled, since a long value would otherwise be held several times over while the text grows.
std::string Write(const Values& values) {
    // Above the letter, the two lengths and the separators of any entry.
    constexpr size_t LongestHeading = 48;
    std::string number;
    size_t size = FirstLine.size() + LastLine.size();
    for (const auto& [key, value] : values) size += LongestHeading + key.size() + Written(value, number).size();
    std::string text;
    text.reserve(size);
    text.append(FirstLine);
    for (const auto& [key, value] : values) {
        const std::string_view written = Written(value, number);
        fmt::format_to(std::back_inserter(text), "{} {}:{} {}:", TypeLetters[value.index()], key.size(), key,
                       written.size());
        text.append(written).push_back('\n');
    }
    return text.append(LastLine);
}

template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

bool Skip(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

std::optional<std::string_view> TakeField(std::string_view& text) {
    if (!Skip(text, " ")) return std::nullopt;
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto length = ReadNumber<size_t>(text.substr(0, colon));
    text.remove_prefix(colon + 1);
    if (!length || *length > text.size()) return std::nullopt;
    const std::string_view field = text.substr(0, *length);
    text.remove_prefix(*length);
    return field;
}

std::optional<Settings::Value> ReadValue(char type, std::string_view text) {
    switch (type) {
        case 'i': return ReadNumber<int>(text);
        case 'f': return ReadNumber<float>(text);
        case 's': return std::string{text};
        default: return std::nullopt;
    }
}

std::optional<Values> Read(std::string_view text) {
    if (!Skip(text, FirstLine)) return std::nullopt;
    Values values;
    while (text != LastLine) {
        if (text.empty()) return std::nullopt;
        const char type = text.front();
        text.remove_prefix(1);
        const auto key = TakeField(text);
        const auto written = TakeField(text);
        if (!key || !written || !Skip(text, "\n")) return std::nullopt;
        auto value = ReadValue(type, *written);
        if (!value) return std::nullopt;
        values.emplace(*key, std::move(*value));
    }
    return values;
}

template <class T, class Fallback>
T ValueOr(const Settings::Value* value, Fallback fallback) {
    const T* held = std::get_if<T>(value);
    return held ? *held : T{fallback};
}

}  // namespace

struct Settings::Writing {
    std::future<void> Done;
};

Settings::Settings() = default;

Settings::Settings(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code ignored;
    if (!std::filesystem::exists(_file, ignored)) return;
    if (auto values = Read(ReadFile(_file).value_or(""))) {
        _values = std::move(*values);
        return;
    }
    const std::string aside = _file.string() + ".damaged";
    std::filesystem::rename(_file, aside, ignored);
    LogWarning("The settings are damaged, and were set aside as {}", aside);
}

Settings::~Settings() {
    Guarded("settings", [this] { Save(); });
}

const Settings::Value* Settings::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : &entry->second;
}

int Settings::GetInt(std::string_view key, int fallback) const {
    return ValueOr<int>(Find(key), fallback);
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    return ValueOr<float>(Find(key), fallback);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr<std::string>(Find(key), fallback);
}

void Settings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Settings::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Settings::SetString(std::string_view key, std::string value) {
    // A value is kept for as long as the store, and one built up piece by piece has up to as much room again to spare.
    value.shrink_to_fit();
    Set(key, std::move(value));
}

void Settings::Set(std::string_view key, Value value) {
    const Value* known = Find(key);
    if (known && *known == value) return;
    _values.insert_or_assign(std::string{key}, std::move(value));
    _isChanged = true;
}

void Settings::Remove(std::string_view key) {
    _isChanged |= _values.erase(std::string{key}) > 0;
}

void Settings::Save() {
    FinishWrite();
    if (_isChanged || _lastWriteFailed) BeginWrite();
    FinishWrite();
}

void Settings::OnFrameEnd() {
    if (_writing && _writing->Done.wait_for(std::chrono::seconds{0}) == std::future_status::ready) FinishWrite();
    if (!_isChanged) return;
    _secondsUnsaved += World::Current().UnscaledDeltaTime();
    if (_secondsUnsaved >= SecondsBetweenWrites && !_writing) BeginWrite();
}

void Settings::BeginWrite() {
    _isChanged = false;
    _secondsUnsaved = 0;
    if (_file.empty()) return;
    // The text is written here rather than on the other thread, so that the values need no copy.
    const auto store = [](const std::filesystem::path& file, const std::string& text) { WritePrivateFile(file, text); };
    _writing = std::make_unique<Writing>(Writing{std::async(std::launch::async, store, _file, Write(_values))});
}

void Settings::FinishWrite() {
    if (const auto writing = std::move(_writing)) {
        _lastWriteFailed = !Guarded("saving the settings", [&] { writing->Done.get(); });
    }
}

}  // namespace engine
