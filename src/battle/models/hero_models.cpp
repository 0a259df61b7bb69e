#include "battle/models/hero_models.h"

#include "battle/field/world_scale.h"
#include "battle/game_manager.h"
#include "battle/units/base_hero.h"
#include "engine/render3d/figure/figure.h"
#include "engine/render3d/particles/particles.h"
#include "engine/scene/registry.h"

namespace game {
namespace {

using Cutscenes = HeroModel::Cutscenes;
using enum AnimationBase;

constexpr auto Card1 = &VoiceExpressions::PlayCard1, Card2 = &VoiceExpressions::PlayCard2;

/// The class cards, by `Card::Identifier`.
enum ClassCard : int32_t {
    MizukisRevenge = 36,
    MizukisCleave,
    ChloesGrace,
    ChloesFervor,
    Backstab,
    ButterflyDance,
    DragonClaw,
    DragonsBane,
    Stoic,
    BladeStorm,
    SummonMastery,
    ScorchedEarth,
    Silence,
    Rally,
    TimeSink,
    TimeJump,
    Volley,
    PrecisionShot,
    PiercingArrow,
    PointBlank,
    Ricochet = 59,
    Cannonball,
    Temptress,
    MagicSong
};

/// A cutscene for this card alone.
Cutscenes Only(int32_t card, VoiceExpressions::Line line) {
    return {false, {{card, line}}};
}

/// A cutscene for any card, and a line for these two.
Cutscenes Any(int32_t first, int32_t second) {
    return {true, {{first, Card1}, {second, Card2}}};
}

}  // namespace

/// The base of most heroes' models.
struct BrannocBaseModel : HeroModel {
    BrannocBaseModel() : HeroModel(Brannoc) {}
    BrannocBaseModel(Cutscenes attack, Cutscenes activation, ClassType type = ClassType::Healer)
        : HeroModel(Brannoc, type, std::move(attack), std::move(activation)) {}
};

// The models that only choose a family and cutscenes: first those of attacks, then those of cards played on the unit.
// clang-format off
#define MODEL(Name, Base, ...) struct Name : Base { Name() : Base(__VA_ARGS__) {} }
MODEL(Mizuki,    HeroModel, ElfModel, ClassType::Healer, Only(MizukisCleave, Card2), Only(MizukisRevenge, Card1));
MODEL(Luna,      HeroModel, ElfModel, ClassType::Ranger, Any(PiercingArrow, PointBlank), {});
MODEL(Chloe,     HeroModel, ElfModel, ClassType::Mage, {}, Any(ChloesGrace, ChloesFervor));
MODEL(Jin,       BrannocBaseModel, Only(BladeStorm, Card2), Only(Stoic, Card1));
MODEL(Riruzezav, BrannocBaseModel, {}, Any(TimeSink, TimeJump));
MODEL(Saya,      BrannocBaseModel, Only(ScorchedEarth, Card2), Only(SummonMastery, Card1));
MODEL(Elrich,    BrannocBaseModel, Only(Silence, Card1), Only(Rally, Card2));
MODEL(Leo,       BrannocBaseModel, Any(Volley, PrecisionShot), {});
MODEL(Rue,       BrannocBaseModel, Any(Ricochet, Cannonball), {}, ClassType::Rue);
MODEL(Abigail,   BrannocBaseModel, Only(Temptress, Card1), Only(MagicSong, Card2));
MODEL(Cain,      BrannocBaseModel, {}, Only(EveryCard, Card1));
MODEL(Abel,      BrannocBaseModel, Only(EveryCard, Card2), {});
MODEL(WarbladeModel,        HeroModel, Warblade);
MODEL(SkeletonWarriorModel, HeroModel, SkeletonWarrior);
MODEL(TrevaneMonsterModel,  HeroModel, TrevaneMonster);
#undef MODEL
// clang-format on

/// The shopkeeper, who flinches when tapped wherever a tap has no other use.
class Belle : public HeroModel {
public:
    Belle() : HeroModel(QuillonPriestPack) {}

private:
    void OnEnable() override {
        if (!GetNode().FindInParents<BaseHero>()->ClickCallbackMain) SetMainScreenIdleClick();
    }
};

/// Takes his helm off when at ease.
class Niko : public BrannocBaseModel {
public:
    Niko() : BrannocBaseModel(Only(DragonClaw, Card1), Only(DragonsBane, Card2)) {}

    void CasualPosition() override { GetFigure().SetSlotVisible("hat", false); }
};

/// Her backstab takes her behind the defender for two seconds.
class Momoko : public BrannocBaseModel {
public:
    Momoko() : BrannocBaseModel({}, Only(ButterflyDance, Card2)) {}

    void HeroCardAnimation(int32_t card, BaseHero& hero, BaseHero* defender, GameManager& manager) override {
        if (card != Backstab) return;
        PlayCutscene({defender ? defender : &hero}, manager);
        if (defender) StartRoutine(StandBehind(hero, defender->GetNode().Position()));
        VoiceExpressions.PlayCard1(&manager);
    }

private:
    Routine StandBehind(Handle<BaseHero> hero, Vec3 defender) {
        const ScopeExit back{[this, hero] { InvokeReturn(*hero); }};
        const bool isLeft = hero->Team == Team::Left;
        FaceEnemyOf(isLeft ? Team::Right : Team::Left);
        hero->GetNode().SetPosition(defender + Vec3{isLeft ? 8 * Pace : -8 * Pace, 0, 0});
        co_await Seconds(2);
    }

    void InvokeReturn(BaseHero& hero) {
        FaceEnemyOf(hero.Team);
        hero.GetNode().LocalPosition = Vec3{0};
    }
};

/// A wall, which never moves: when it falls its stones go and its crystal's light stands still.
class MagicWall : public HeroModel {
public:
    MagicWall() : HeroModel(Wall) {}

    void Die(GameManager*) override {
        GetFigure().SetSlotVisible("base", false);
        Crystal->Pause();
    }

    Handle<Particles> Crystal;
    WIRED(Crystal)
};

void RegisterHeroModels(Registry& components) {
    components
        .Add<Belle, Mizuki, Luna, Chloe, Jin, Niko, Momoko, Riruzezav, Saya, Elrich, Leo, Rue, Abigail, Cain, Abel>();
    components.Add<BrannocBaseModel, WarbladeModel, SkeletonWarriorModel, TrevaneMonsterModel, MagicWall>();
}

}  // namespace game
