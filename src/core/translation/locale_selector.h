#pragma once

#include "core/prelude.h"
#include "engine/ui/dropdown.h"

namespace game {

/// Offers the languages, and restores the one that the player chose last.
class LocaleSelector : public Component {
public:
    static void LocaleSelected(int index);

    Handle<Dropdown> dropdown;
    WIRED(dropdown)

private:
    void OnStart() override;
};

/// Keeps the node's label in step with an attribute of the selected `<Locale>`.
class LocalizedAssetEvent : public Component {
public:
    /// The attribute's name, such as "titleFont".
    std::string LocalizedFontAsset;
    CONFIGURED(LocalizedFontAsset)

private:
    void OnStart() override;
    virtual void Apply(Label& label, const std::string& value) = 0;
};

/// The language chooses the label's typeface.
class LocalizeFontAssetEvent : public LocalizedAssetEvent {
    void Apply(Label& label, const std::string& value) override;
};

/// The language chooses the label's ink.
class LocalizeFontMaterialEvent : public LocalizedAssetEvent {
    void Apply(Label& label, const std::string& value) override;
};

}  // namespace game
