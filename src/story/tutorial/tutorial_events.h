#pragma once

#include "core/prelude.h"

namespace game {

class GameManager;
class MainScreenManager;

/// What a tutorial step does for the player.
template <class Manager>
struct TutorialEvent {
    /// The control, which the step points at; null while there is none.
    Node* (*Control)(Manager&) = nullptr;
    /// Works the control. Without one, the control is a `Button` and is clicked.
    void (*Press)(Manager&) = nullptr;
    /// It is something that the player does in their own turn of a battle.
    bool IsOwnTurn = false;

    Node* Find(Manager& manager) const { return Control ? Control(manager) : nullptr; }

    void Run(Manager& manager) const {
        if (Press) return Press(manager);
        if (Node* control = Find(manager)) control->Get<Button>().Click();
    }
};

using MainScreenManagerTutorialEvent = TutorialEvent<MainScreenManager>;
using GameManagerTutorialEvent = TutorialEvent<GameManager>;

/// The battle's tutorial actions, by the names that layouts use. An unknown name throws `ContentError`.
GameManagerTutorialEvent TutorialEventHandler(std::string_view name);
/// The same for the home screen.
MainScreenManagerTutorialEvent MainScreenTutorialEventHandler(std::string_view name);

}  // namespace game
