/*
 * Turns the action name of a home tutorial step into a function that finds the shell button to
 * point at. The names are fixed in one table, and an unknown one is reported as a content error.
 */
#include "core/home/main_screen_manager.h"
#include "screens/campaign/tutorial/tutorial_events.h"
#include "ui/shell/shell_widgets.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

// The button is looked up when the function is called, not when the table is built, so the static
// table keeps no pointer into a particular home screen.
template <auto Field>
Node* ShellButton(MainScreenManager& home) {
    return &((*home.UiContainer).*Field)->GetNode();
}

}  // namespace

MainScreenManagerTutorialEvent MainScreenTutorialEventHandler(std::string_view name) {
    static const std::map<std::string_view, MainScreenManagerTutorialEvent> events{
        {"TapHeroesBtn", {ShellButton<&UiContainer::HeroesBtn>}},
        {"SetDeck", {ShellButton<&UiContainer::DecksBtn>}},
        {"TapQuestsBtn", {ShellButton<&UiContainer::QuestBtn>}},
        {"TapStoreBtn", {ShellButton<&UiContainer::CardStoreBtn>}},
        {"BattleBtn", {ShellButton<&UiContainer::StoryBtn>}},
        {"AdventureBtn", {ShellButton<&UiContainer::AdventureBtn>}},
        {"CardFuseBtn", {ShellButton<&UiContainer::FuseBtn>}},
        {"EquipmentFuseBtn", {ShellButton<&UiContainer::EquipFuseBtn>}},
        {"TapSkillBtn", {ShellButton<&UiContainer::SkillTreeBtn>}},
    };
    if (!events.contains(name)) throw ContentError(fmt::format("'{}' is no action of a home tutorial", name));
    return events.at(name);
}

}  // namespace game
