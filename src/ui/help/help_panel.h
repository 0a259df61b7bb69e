#pragma once

#include "core/panels/panel_base.h"

namespace game {

class LargeButtonNavigationButton;

/// One topic of the help panel.
struct HelpObject {
    /// In English, as callers name it.
    const char* Title;
    /// A key of the translation table.
    const char* Text;
    const char* ImageTop;
    const char* ImageBottom;
};

/// A column of topics, and a page with the chosen one's text and pictures.
class HelpPanel : public PanelBase {
public:
    /// Opens the first topic.
    void Show() override;
    /// Opens the topic of that English title, or the first if there is none.
    void Show(std::string_view topicTitle);

    Handle<Node> navigator;
    Prefab<LargeButtonNavigationButton> TopicButton;
    Handle<Image> imageTop, imageBottom;
    Handle<Label> title, text;
    WIRED(navigator, TopicButton, imageTop, imageBottom, title, text)

private:
    void OnCreate() override;
    void SetView(size_t topic);

    std::vector<Handle<LargeButtonNavigationButton>> _buttons;
};

}  // namespace game
