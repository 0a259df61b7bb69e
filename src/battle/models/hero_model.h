#pragma once

#include "battle/models/hero_animator.h"
#include "battle/models/voice_expressions.h"

namespace engine {
class Figure;
}

namespace game {

class BaseHero;
class GameManager;

/// A unit's look, on the node of its `Figure`: its animator, its voice and its class cards' cutscenes.
class HeroModel : public Component {
public:
    /// The class cards that bring a cutscene, and the voice line that follows each.
    struct Cutscenes {
        /// Whether the cards that are not listed bring one too.
        bool ForAnyCard = false;
        /// Lines by card; `EveryCard` stands for all.
        std::map<int32_t, game::VoiceExpressions::Line> Lines;
    };
    static constexpr int32_t EveryCard = 0;

    /// A costume that the figure lacks shows costume 0.
    void SetCostume(int32_t costume);
    /// Turns towards the enemies of that side, and a little towards the viewer.
    void FaceEnemyOf(Team team);
    /// The top of its head above its feet.
    float Height() const;
    /// How many times as broad as a person it is; 1 at least.
    float Girth() const;
    /// How high its name and bar are held.
    float PlateHeight() const;
    /// How far a sign that is drawn around a person's head must move up to be around this one's.
    float HeadOffset() const;
    /// What floating numbers are given as its position, so that they start at its name.
    Vec3 FloatingOrigin() const;

    /// Adjusts the look for a casual pose.
    virtual void CasualPosition() {}
    /// Idles, and flinches when its unit is tapped.
    void SetMainScreenIdleClick();
    void MainScreenIdleOnClick();

    /// The cutscene of an attack with a class card. The defender is null when it is a commander.
    virtual void HeroCardAnimation(int32_t card, BaseHero& hero, BaseHero* defender, GameManager& manager);
    /// The cutscene of a class card that was played on the unit.
    void HeroCardActivation(int32_t card, BaseHero& hero, GameManager& manager);

    // The manager is null outside a battle.
    virtual void Die(GameManager* manager);
    void Spawn(GameManager* manager) const;
    void Hit(GameManager* manager) const;
    void Attack(GameManager* manager) const;

    std::unique_ptr<IHeroAnimator> HeroAnimator;
    game::VoiceExpressions VoiceExpressions;
    /// Whether an attack's cutscene frames the defender too.
    bool ZoomOnDefender = true;

protected:
    explicit HeroModel(AnimationBase family, ClassType type = ClassType::Healer, Cutscenes attack = {true, {}},
                       Cutscenes activation = {true, {}});

    /// Reads `Voice` and `ClassType`.
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    Figure& GetFigure() const;
    /// Slow motion on a darkened field, for a second; only in the local player's turn.
    void PlayCutscene(const std::vector<BaseHero*>& actors, GameManager& manager);

private:
    void PlayCard(const Cutscenes& cutscenes, int32_t card, const std::vector<BaseHero*>& actors, GameManager& manager);

    AnimationBase _family;
    ClassType _classType;
    Cutscenes _attackCutscenes, _activationCutscenes;
};

}  // namespace game
