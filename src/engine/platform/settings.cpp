#include "engine/platform/settings.h"

#include <algorithm>
#include <charconv>
#include <future>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

using Held = Settings::Held;
using Stored = Settings::Stored;
using Values = std::map<std::string, Held, std::less<>>;

constexpr float SecondsBetweenWrites = 0.5f;
/// A write that failed is tried again after this long, so that a full disk does not fill the log.
constexpr float SecondsAfterAFailedWrite = 10;
/// A text this long is kept in the file alone once it is there.
constexpr size_t LongText = 64 * 1024;

// Between these two lines, each entry is "<i|f|s> <length>:<key> <length>:<value>\n", so any bytes may be stored.
constexpr std::string_view FirstLine = "settings 1\n";
constexpr std::string_view LastLine = "end\n";
constexpr std::string_view TypeLetters = "ifss";

/// One piece of the file's next text: bytes, or a stored text to be copied from the file as it is.
struct Piece {
    std::string Bytes;
    std::optional<Stored> Copied;
};

/// The next text of the file, and where its long texts will lie in it.
struct Plan {
    std::vector<Piece> Pieces;
    std::vector<std::pair<std::string, Stored>> LongTexts;
};

std::optional<std::string> NumberText(const Held& held) {
    if (const auto* whole = std::get_if<int>(&held)) return fmt::to_string(*whole);
    if (const auto* real = std::get_if<float>(&held)) return fmt::to_string(*real);
    return std::nullopt;
}

/// A long text is a piece of its own, copied once at its size rather than held several times over while a text grows.
Plan PlanText(const Values& values) {
    Plan plan;
    plan.Pieces.emplace_back();
    uint64_t offset = 0;
    const auto add = [&](std::string_view bytes) {
        plan.Pieces.back().Bytes.append(bytes);
        offset += bytes.size();
    };
    add(FirstLine);
    for (const auto& [key, held] : values) {
        add(fmt::format("{} {}:{} ", TypeLetters[held.index()], key.size(), key));
        if (const auto number = NumberText(held)) {
            add(fmt::format("{}:{}\n", number->size(), *number));
            continue;
        }
        const auto* stored = std::get_if<Stored>(&held);
        const auto* text = std::get_if<std::string>(&held);
        const size_t length = stored ? stored->Length : text->size();
        add(fmt::format("{}:", length));
        if (length < LongText) {
            add(*text);
        } else {
            plan.LongTexts.emplace_back(key, Stored{offset, length});
            plan.Pieces.push_back(stored ? Piece{.Copied = *stored} : Piece{.Bytes = *text});
            plan.Pieces.emplace_back();
            offset += length;
        }
        add("\n");
    }
    add(LastLine);
    return plan;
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

/// A long text is left in the file, at its place in `whole`.
std::optional<Held> ReadValue(char type, std::string_view text, std::string_view whole) {
    switch (type) {
        case 'i': return ReadNumber<int>(text);
        case 'f': return ReadNumber<float>(text);
        case 's':
            if (text.size() >= LongText) return Stored{static_cast<uint64_t>(text.data() - whole.data()), text.size()};
            return std::string{text};
        default: return std::nullopt;
    }
}

std::optional<Values> Read(const std::string_view whole) {
    std::string_view text = whole;
    if (!Skip(text, FirstLine)) return std::nullopt;
    Values values;
    while (text != LastLine) {
        if (text.empty()) return std::nullopt;
        const char type = text.front();
        text.remove_prefix(1);
        const auto key = TakeField(text);
        const auto written = TakeField(text);
        if (!key || !written || !Skip(text, "\n")) return std::nullopt;
        auto value = ReadValue(type, *written, whole);
        if (!value) return std::nullopt;
        values.emplace(*key, std::move(*value));
    }
    return values;
}

template <class T, class Fallback>
T ValueOr(const Values& values, std::string_view key, Fallback fallback) {
    const auto entry = values.find(key);
    const T* held = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return held ? *held : T{fallback};
}

}  // namespace

struct Settings::Writing {
    std::future<std::unique_ptr<const OpenFile>> Done;
    std::vector<std::pair<std::string, Stored>> LongTexts;
};

Settings::Settings() = default;

Settings::Settings(std::filesystem::path file) : _file(std::move(file)) {
    RemoveLeftoverWrites(_file);
    std::error_code ignored;
    if (!std::filesystem::exists(_file, ignored)) return;
    std::optional<Values> values;
    try {
        auto kept = std::make_shared<const OpenFile>(_file);
        values = Read(kept->ReadAll());
        if (values) _kept = std::move(kept);
    } catch (const std::exception& error) {
        LogWarning("The settings could not be read ({})", error.what());
    }
    if (values) {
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

std::string Settings::ReadStored(const Stored& stored) const {
    return _kept->Read(stored.Offset, stored.Length);
}

std::optional<Settings::Value> Settings::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    if (entry == _values.end()) return std::nullopt;
    return std::visit(
        [this](const auto& held) -> Value {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, Stored>) {
                return ReadStored(held);
            } else {
                return held;
            }
        },
        entry->second);
}

bool Settings::Has(std::string_view key) const {
    return _values.contains(key);
}

int Settings::GetInt(std::string_view key, int fallback) const {
    return ValueOr<int>(_values, key, fallback);
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    return ValueOr<float>(_values, key, fallback);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = _values.find(key);
    if (const auto* stored = entry == _values.end() ? nullptr : std::get_if<Stored>(&entry->second)) {
        std::string text;
        if (Guarded("reading the settings", [&] { text = ReadStored(*stored); })) return text;
    }
    return ValueOr<std::string>(_values, key, fallback);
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

bool Settings::Holds(const Held& held, const Value& value) const {
    if (const auto* stored = std::get_if<Stored>(&held)) {
        const auto* text = std::get_if<std::string>(&value);
        return text && text->size() == stored->Length && ReadStored(*stored) == *text;
    }
    return std::visit(
        [&held](const auto& given) {
            const auto* known = std::get_if<std::decay_t<decltype(given)>>(&held);
            return known && *known == given;
        },
        value);
}

void Settings::Set(std::string_view key, Value value) {
    const auto known = _values.find(key);
    bool isKnown = false;
    if (known != _values.end()) Guarded("reading the settings", [&] { isKnown = Holds(known->second, value); });
    if (isKnown) return;
    std::visit([&](auto& given) { _values.insert_or_assign(std::string{key}, Held{std::move(given)}); }, value);
    _changedWhileWriting.emplace(key);
    _isChanged = true;
}

void Settings::Remove(std::string_view key) {
    if (_values.erase(std::string{key}) == 0) return;
    _changedWhileWriting.emplace(key);
    _isChanged = true;
}

void Settings::Save() {
    FinishWrite();
    if (_isChanged || _lastWriteFailed) BeginWrite();
    FinishWrite();
}

void Settings::OnFrameEnd() {
    if (_writing && _writing->Done.wait_for(std::chrono::seconds{0}) == std::future_status::ready) FinishWrite();
    if (!_isChanged && !_lastWriteFailed) return;
    _secondsUnsaved += World::Current().UnscaledDeltaTime();
    const float wait = _lastWriteFailed ? SecondsAfterAFailedWrite : SecondsBetweenWrites;
    if (_secondsUnsaved >= wait && !_writing) BeginWrite();
}

void Settings::BeginWrite() {
    _isChanged = false;
    _secondsUnsaved = 0;
    if (_file.empty()) return;
    // The text is put together here rather than on the other thread, so that the values need no copy there; only the
    // stored texts are copied there, from the file as it was.
    Plan plan = PlanText(_values);
    const auto store = [](const std::filesystem::path& file, const std::vector<Piece>& pieces,
                          const std::shared_ptr<const OpenFile>& kept) {
        return WritePrivateFile(file, [&](const FileAppender& append) {
            constexpr size_t Chunk = 256 * 1024;
            for (const Piece& piece : pieces) {
                if (!piece.Copied) {
                    append(piece.Bytes);
                    continue;
                }
                for (size_t done = 0; done < piece.Copied->Length; done += Chunk)
                    append(kept->Read(piece.Copied->Offset + done, std::min(Chunk, piece.Copied->Length - done)));
            }
        });
    };
    _changedWhileWriting.clear();
    _writing = std::make_unique<Writing>(Writing{
        std::async(std::launch::async, store, _file, std::move(plan.Pieces), _kept), std::move(plan.LongTexts)});
}

void Settings::FinishWrite() {
    const auto writing = std::move(_writing);
    if (!writing) return;
    std::unique_ptr<const OpenFile> written;
    _lastWriteFailed = !Guarded("saving the settings", [&] { written = writing->Done.get(); });
    if (_lastWriteFailed) return;
    // Every stored text was in what was written, so all of them now lie in the new file.
    _kept = std::move(written);
    for (const auto& [key, place] : writing->LongTexts) {
        if (!_changedWhileWriting.contains(key)) _values.insert_or_assign(key, place);
    }
}

}  // namespace engine
