#pragma once

#include "battle/units/base_hero.h"

namespace game {

/// The dual hero: two bodies that take turns on the field, each with a name and a class card of its own.
class CainAbelHero : public BaseHero {
public:
    bool HasCard(const Card& card) const override;
    void SetModel() override;
    void StartTurn(GameManager& manager, bool isSpawn) override;

    /// Abel; the template's `Model` is Cain.
    Handle<HeroModel> ModelAlt;
    WIRED(ModelAlt)

private:
    enum class CurrentModel { Cain, Abel };

    void OnCreate() override;
    void ShowBody(CurrentModel body);
    /// The body's half of the hero's name, or all of a name that has no second half.
    std::string GetName(CurrentModel body) const;

    Handle<HeroModel> _cain{SetInCode};
    CurrentModel _current = CurrentModel::Cain;
};

}  // namespace game
