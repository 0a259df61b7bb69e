/*
 * Ties the interface to the selected language: a dropdown selects and saves it, and label
 * components restyle themselves when it changes.
 */
#include "core/translation/locale_selector.h"

#include "core/state/prefs.h"
#include "engine/platform/locales.h"

namespace game {

void LocaleSelector::LocaleSelected(int index) {
    World::Get<Locales>().Select(index);
    // The index is a position in `Available()`, so reordering the languages would change what a
    // saved choice means.
    Prefs::Locale.Set(index);
}

void LocaleSelector::OnStart() {
    std::vector<std::string> names;
    for (const Locale& locale : World::Get<Locales>().Available()) names.push_back(locale.Name);
    dropdown->SetOptions(std::move(names));
    dropdown->OnValueChanged.Add(*this, LocaleSelected);
    dropdown->SetValue(Prefs::Locale.Get());
}

void LocalizedAssetEvent::OnStart() {
    auto& locales = World::Get<Locales>();
    const auto update = [this, &locales](const Locale&) {
        Label& label = GetNode().Get<Label>();
        // A language without the attribute leaves the label as it was.
        if (const std::string value = locales.Asset(LocalizedFontAsset); !value.empty()) Apply(label, value);
    };
    locales.Changed.Add(*this, update);
    // `Changed` tells of later selections, so the current one is applied by hand.
    update(locales.Selected());
}

void LocalizeFontAssetEvent::Apply(Label& label, const std::string& value) {
    LabelStyle style = label.GetLabelStyle();
    // Any value but "title" gives the body typeface; the rest of the style is kept.
    style.Font.Face = value == "title" ? Typeface::Title : Typeface::Body;
    label.SetLabelStyle(style);
}

void LocalizeFontMaterialEvent::Apply(Label& label, const std::string& value) {
    label.SetColor(ParseColor(value));
}

}  // namespace game
