/*
 * Lists the content's `Locale` entries in their order and announces a change after the selection
 * has moved, so listeners already see the new locale.
 */
#include "engine/platform/locales.h"

#include "engine/content/content_library.h"

namespace engine {

Locales::Locales() {
    for (const Element* entry : World::Get<ContentLibrary>().All("Locale")) {
        _available.push_back({entry->Text("key"), entry->Text("name"), entry});
    }
}

void Locales::Select(int index) {
    const size_t wanted = index >= 0 && index < std::ssize(_available) ? static_cast<size_t>(index) : 0;
    // Selecting the current locale again announces nothing.
    if (std::exchange(_selected, wanted) != wanted) Changed(Selected());
}

std::string Locales::Asset(std::string_view name) const {
    return Selected().Source->Text(name);
}

}  // namespace engine
