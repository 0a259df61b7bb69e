/*
 * Finds story scripts among the content library's "Script" elements, by key or by the attribute
 * that ties them to a battle or hero, and flattens them into the text that `ParseScript` reads.
 */
#include "story/dialogue/dialog_scripts.h"

#include "core/translation/translate.h"
#include "engine/content/content_library.h"

namespace game {
namespace {

using engine::ContentLibrary;
using engine::Element;
using engine::World;

// A child whose `by` is "L/3" and whose text is "Hi" becomes "L/3:Hi". The language is chosen line
// by line, so an untranslated line falls back to "en" among translated ones.
std::string TextOf(const Element& script) {
    const std::string locale = Translate::Locale();
    std::string text;
    for (const Element& line : script.Children) {
        if (!text.empty()) text += '\n';
        if (line.Has("by")) text += line.Text("by") + ':';
        text += line.Text(line.Has(locale) ? locale : "en");
    }
    return text;
}

// The first match in the library's order wins. No match is an ordinary result, which `PlayOnce`
// takes as nothing to play.
std::optional<std::string> FindBy(std::string_view attribute, std::string_view value) {
    for (const Element* script : World::Get<ContentLibrary>().All("Script")) {
        if (script->Has(attribute) && script->Text(attribute) == value) return TextOf(*script);
    }
    return std::nullopt;
}

}  // namespace

std::string DialogScriptsV3::Get(std::string_view key) {
    return TextOf(World::Get<ContentLibrary>().Get("Script", key));
}

std::optional<std::string> DialogScriptsV3::Opening(std::string_view battleKey) {
    return FindBy("opens", battleKey);
}

std::optional<std::string> DialogScriptsV3::Closing(std::string_view battleKey) {
    return FindBy("closes", battleKey);
}

std::optional<std::string> DialogScriptsV3::HeroPurchase(int32_t heroId) {
    return FindBy("hero", std::to_string(heroId));
}

}  // namespace game
