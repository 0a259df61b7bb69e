/*
 * Looks texts up in the translation tables, in the column of the selected language. `String` takes
 * the English text itself as the key, while `KeyString` takes a content key and needs a cell for
 * English too. The constructor hooks `String` into the canvas, so captions are translated again
 * whenever the language changes.
 */
#include "core/translation/translate.h"

#include "core/helpers/text.h"
#include "engine/platform/locales.h"
#include "engine/platform/paths.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

constexpr std::string_view EnglishColumn = "English(en)";
constexpr std::string_view RussianColumn = "Russian(ru)";

// The pointer leads into the static table, so it stays valid after the call.
const std::string* FindCell(std::string_view key, std::string_view column) {
    const auto row = Translate::Lookup().find(std::string{key});
    if (row == Translate::Lookup().end()) return nullptr;
    const auto cell = row->second.find(column);
    return cell == row->second.end() ? nullptr : &cell->second;
}

}  // namespace

Translate::Translate() {
    World::Get<Canvas>().SetTranslator([](const std::string& caption) { return String(caption); });
    World::Get<Locales>().Changed.Add(*this, [](const engine::Locale&) { World::Get<Canvas>().Retranslate(); });
}

std::string Translate::String(std::string_view english) {
    if (Locale() != "ru" || english.empty()) return std::string{english};
    // The exact text goes first; a caption with spaces around it can then still match its trimmed
    // form.
    for (const std::string_view key : {english, Trim(english)}) {
        if (const std::string* cell = FindCell(key, RussianColumn)) return *cell;
    }
    LogInfo("Failed translating: {}", english);
    return std::string{english};
}

std::string Translate::KeyString(std::string_view key) {
    if (key.empty()) return {};
    const std::string locale = Locale();
    const std::string* cell = FindCell(key, locale == "ru" ? RussianColumn : EnglishColumn);
    if (!cell) LogInfo("Failed Key Translating: {}", key);
    // In a language other than these two the key itself is returned, even if an English cell was
    // found.
    return cell && (locale == "en" || locale == "ru") ? Rebuild(*cell) : std::string{key};
}

std::string Translate::Rebuild(std::string text) {
    return ReplaceAll(ReplaceAll(std::move(text), "[COMMA]", ","), "[NL]", "\n");
}

std::string Translate::Locale() {
    return World::Get<Locales>().Selected().Code;
}

const CsvTable& Translate::Lookup() {
    // Read once and kept, so edits to the files show after a restart.
    static const CsvTable table =
        CSVReader::ReadFolders(ShareFolder() / "content" / "translations", {ShareFolder() / "features"});
    return table;
}

}  // namespace game
