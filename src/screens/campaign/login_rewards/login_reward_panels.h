#pragma once

#include "core/prelude.h"
#include "model/rules/login_calendar.h"

namespace game {

class CurrencyReward;
class MainScreenManager;

/// One day of a login calendar. Layout: `LoginDay`.
class LoginRewardDay : public Component {
public:
    Handle<Label> Number;
    Handle<CurrencyReward> Item;
    /// The highlight of today.
    Handle<Node> Particles;
    WIRED(Number, Item, Particles)
};

/// A calendar of login rewards, with today highlighted and the days before it darkened. A tap closes it.
class LoginRewardPanelBase : public Component, public PointerHandler {
public:
    /// `onClose` runs when the player closes it.
    virtual void Show(MainScreenManager& manager, Action onClose);
    void Close();
    bool IsEnabled() const { return IsActive(); }

    Handle<Node> Grid;
    Prefab<LoginRewardDay> Day;
    WIRED(Grid, Day)

    const LoginCalendar& Calendar;

protected:
    explicit LoginRewardPanelBase(const LoginCalendar& calendar) : Calendar(calendar) {}

    /// The day just granted, from 1; 0 if the player's is not on the calendar.
    int32_t Today(const Player& player) const;

private:
    void OnPointerClick(const Press&) override { Close(); }

    Action _onClose;
};

/// The thirty days that every player goes through.
class DailyLoginPanel : public LoginRewardPanelBase {
public:
    DailyLoginPanel() : LoginRewardPanelBase(LoginCalendar::Daily()) {}
};

/// A new player's first seven days.
class NewPlayerLoginPanel : public LoginRewardPanelBase {
public:
    NewPlayerLoginPanel() : LoginRewardPanelBase(LoginCalendar::NewPlayer()) {}

    /// On any other day it shows nothing, and `onClose` never runs.
    void Show(MainScreenManager& manager, Action onClose) override;
};

}  // namespace game
