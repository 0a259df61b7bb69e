#pragma once

#include "ui/navigation/large_button_navigation.h"

namespace game {

/// The chapter map, the battle hub or the book hunt's calendar; its large buttons tell which.
class StoryPanel : public LargeButtonNavigation {
public:
    using PanelBase::Show;
    /// Opens on the chapter last played, on today's book hunt, or on the hub's first page.
    void Show(MainScreenManager& manager) override;
    /// Makes each weekday's button show that day's rule.
    void SetBookChallenge();
    void HideChildren() const;
    /// Null if no large button has that `Data`.
    LargeButtonNavigationButton* FindButton(std::string_view data) const;

    OptionalHandle<Label> BookHuntChallenge;
    WIRED(BookHuntChallenge)

    /// Every page, at any depth.
    std::vector<Handle<LargeButtonNavigationContent>> Children;

private:
    void OnCreate() override;
    void OnClose() override;
    void DoOnSelect() override { HideChildren(); }
};

/// A page of the hub whose tiles each lead on to the page with the same `Data`. Those pages take its place, so they
/// stand beside it in the layout, and `Contents="#A #B"` names them.
class StoryChapterNavigation : public LargeButtonNavigationContent {
public:
    void Show(MainScreenManager& manager) override;

    WIRED(Contents)
};

}  // namespace game
