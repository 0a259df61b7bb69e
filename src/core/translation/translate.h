#pragma once

#include <string>
#include <string_view>

#include "core/translation/csv_reader.h"
#include "engine/render/text/rich_text.h"
#include "engine/scene/world.h"

namespace game {

/// Gives the game's texts in the selected language, from the tables in content/translations.
class Translate : public engine::Service {
public:
    /// Makes the layouts' captions follow the selected language.
    Translate();

    /// The translation of an English text; the text itself if there is none.
    static std::string String(std::string_view english);
    /// The text of a content key such as "_card_12"; the key itself if there is none.
    static std::string KeyString(std::string_view key);
    /// Turns "[COMMA]" and "[NL]" back into what they stand for.
    static std::string Rebuild(std::string text);

    /// Translates the format, then fills in its `{0}` and `{1}`.
    template <class... Args>
    static std::string Format(std::string_view english, const Args&... args) {
        return fmt::vformat(String(english), fmt::make_format_args(args...));
    }

    /// The same for a format with markup; the arguments are escaped.
    template <class... Args>
    static engine::RichText Rich(engine::Markup english, const Args&... args) {
        return engine::Rich(engine::Markup::Trusted(String(english.Text())), args...);
    }

    /// The selected language's code: "en" or "ru".
    static std::string Locale();
    /// Every row of every table, read on first use.
    static const CsvTable& Lookup();
};

}  // namespace game
