/*
 * Builds one button per entry of a fixed topic table and fills the page from the entry that is
 * chosen. A title passed to `Show` is turned into an index, and `SetView` uses that index for both
 * the table and the buttons, so the two must keep the same order and length.
 */
#include "ui/help/help_panel.h"

#include "core/translation/translate.h"
#include "ui/navigation/large_button_navigation.h"

namespace game {
namespace {

constexpr std::array<HelpObject, 6> Topics{{
    {"Decks", "_help_decks", "decks2", "decks1"},
    {"Cards", "_help_cards", "cards1", "cards2"},
    {"Fusion", "_help_fusion", "fusion1", "fusion2"},
    {"Gem Inscription", "_help_gem_infusion", "geminscription1", "geminscription2"},
    {"Adventure Prep", "_help_adventure_prep", "adventureprep2", "adventureprep1"},
    {"Battle", "_help_battle", "battlehelp1", "battlehelp2"},
}};

void ShowPicture(Image& image, std::string_view name) {
    image.SetActive(!name.empty());
    if (!name.empty()) image.SetPicture(fmt::format("Help/{}", name));
}

}  // namespace

void HelpPanel::OnCreate() {
    for (size_t topic = 0; topic < Topics.size(); ++topic) {
        LargeButtonNavigationButton& button = TopicButton.Instantiate(*navigator);
        Handle {
            button.GetNode().FindInChildren<Label>(Search::IncludeInactive)
            } -> SetCaption(Topics[topic].Title);
        // Captures the index by value; a reference to the loop variable would dangle once the loop
        // ends.
        button.OnClick = [this, topic] { SetView(topic); };
        _buttons.emplace_back(button);
    }
}

void HelpPanel::Show() {
    Show(Topics.front().Title);
}

void HelpPanel::Show(std::string_view topicTitle) {
    PanelBase::Show();
    const auto topic = std::ranges::find(Topics, topicTitle, &HelpObject::Title);
    // The title must match exactly: "Battle" gives 5, "battle" gives 0.
    SetView(topic == Topics.end() ? 0 : static_cast<size_t>(topic - Topics.begin()));
}

void HelpPanel::SetView(size_t topic) {
    // All are switched off first, so that only the chosen topic stays marked.
    for (const auto& button : _buttons) button->ToggleOff();
    _buttons.at(topic)->ToggleOn();
    const HelpObject& shown = Topics.at(topic);
    title->SetCaption(shown.Title);
    text->SetText(Translate::KeyString(shown.Text));
    ShowPicture(*imageTop, shown.ImageTop);
    ShowPicture(*imageBottom, shown.ImageBottom);
}

}  // namespace game
