/*
 * Runs a panel of large buttons with pages, which serves as chapter map, battle hub or book hunt
 * calendar. Show tells these apart by the Data of the buttons and opens a starting page through a
 * button's own click. Children holds the pages, so that HideChildren can clear them before another
 * is shown.
 */
#include "screens/campaign/map/story_panel.h"

#include "core/helpers/text.h"
#include "core/home/main_screen_manager.h"
#include "core/state/prefs.h"
#include "core/translation/translate.h"
#include "model/rules/helpers.h"
#include "screens/campaign/map/level_ids.h"
#include "ui/navigation/image_button.h"
#include "ui/shell/ui_container.h"

namespace game {

void StoryPanel::OnCreate() {
    // Pages that are inactive at this point count too, or HideChildren would miss them later.
    for (auto* page : GetNode().FindAll<LargeButtonNavigationContent>(Search::IncludeInactive)) {
        Children.emplace_back(page);
    }
}

void StoryPanel::Show(MainScreenManager& manager) {
    ShowNavigation(manager);
    PanelBase::Show(manager);

    if (auto* firstChapter = FindButton("Chapter1")) {
        // Progress 3-7-h leads to Chapter3; without such a button the first chapter opens.
        auto* lastPlayed = FindButton("Chapter" + Split(Prefs::SaveAdventureProgress.Get(), '-').front());
        (lastPlayed ? lastPlayed : firstChapter)->OnClick();
    } else if (auto* today = FindButton(BookHuntDays.at(DateTime::Now().DayOfWeek()).Name)) {
        // Goes first, so that today's OnClickAdd is in place when the button is invoked.
        SetBookChallenge();
        today->Invoke();
    } else {
        Buttons.at(0)->OnClick();
    }
}

void StoryPanel::SetBookChallenge() {
    for (const auto& button : Buttons) {
        const std::optional<int> day = WeekdayOf(button->Data);
        if (!day) continue;
        button->OnClickAdd = [label = BookHuntChallenge, rule = Helpers::BookHuntDescription(*day)] {
            label->SetText(Translate::String(rule));
        };
    }
}

void StoryPanel::HideChildren() const {
    for (const auto& page : Children) page->SetActive(false);
}

LargeButtonNavigationButton* StoryPanel::FindButton(std::string_view data) const {
    for (const auto& button : Buttons) {
        if (button->Data == data) return button.Get();
    }
    return nullptr;
}

void StoryPanel::OnClose() {
    _manager->CheckForMainScreenTutorialEvents();
}

void StoryChapterNavigation::Show(MainScreenManager& manager) {
    LargeButtonNavigationContent::Show(manager);
    for (const auto& tile : Buttons) {
        tile->OnClick = [this, &manager, data = tile->Data] {
            manager.UiContainer->StoryPanel->HideChildren();
            for (const auto& page : Contents) {
                // Contents must hold a page with the tile's Data, as the other pages have just
                // been hidden.
                if (page->Data == data) return page->Show(manager);
            }
        };
    }
}

}  // namespace game
