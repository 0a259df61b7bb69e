/*
 * Translates the game's calls for a hero, such as running, attacking or dying, into the triggers,
 * flags and numbers of an animation controller. MakeHeroAnimator picks an adapter by family. The
 * constructor that the families share sets the controller and keeps references to the model and
 * its Animator, so the model must outlive the adapter. Calls that a family doesn't override fall
 * through to IHeroAnimator. Some families go back to idle by themselves through AfterAction; the
 * others wait for the caller to ask for the next state.
 */
#include "battle/models/hero_animator.h"

#include "engine/render3d/figure/animator.h"

namespace game {
namespace {

// The upper bound handed to RandomRange is the size, so this counts on integers being drawn below
// it. The collection must not be empty. The result is a copy, since callers may pass a temporary
// array.
template <class Items>
auto OneOf(const Items& items) {
    return items[static_cast<size_t>(RandomRange(0, static_cast<int>(std::size(items))))];
}

// A pose outside the list falls back to the first: with 13, 28, 15, 28, pose 2 gives 15, while 4
// and -1 both give 13. The list must have at least one entry.
template <class Poses>
auto PoseOrFirst(const Poses& poses, int pose) {
    return poses[pose >= 0 && pose < std::ssize(poses) ? static_cast<size_t>(pose) : 0];
}

/// What the families with an engine animator share. The model owns the adapter, and so its delayed calls.
class FamilyAnimator : public IHeroAnimator {
protected:
    FamilyAnimator(Component& model, std::string_view controller)
        : _animator(model.GetNode().Get<Animator>()), _model(model) {
        _animator.SetController(controller);
    }

    void AfterAction(Action call) { _model.Invoke(ActionSeconds, std::move(call)); }

    Animator& _animator;

private:
    Component& _model;
};

/// The elves: a trigger for the stance, then one for the action.
class HeroAnimator : public FamilyAnimator {
public:
    HeroAnimator(Component& model, ClassType type) : FamilyAnimator(model, "Elf"), _type(type) {}

    void Run() override { _animator.SetTrigger("run"); }
    // Sets no trigger of its own; it clears those still pending, so that an old action can't start
    // later. A ranger's attacks use "shoot" and "depence", which ResetActions leaves alone, so
    // they are cleared here.
    void Idle() override {
        ResetActions();
        if (_type != ClassType::Ranger) return;
        for (const char* trigger : {"depence", "idle01", "shoot", "idle2"}) _animator.ResetTrigger(trigger);
    }
    void TakeHit() override {
        // Unless OneOff is set, hit01 comes up four times in six, and hit02 and hit03 once each.
        Act("idle03", OneOff ? "hit01" : OneOf(std::array{"hit01", "hit01", "hit01", "hit01", "hit02", "hit03"}));
    }
    // Doesn't go through Act, which would call Idle on the dead after a while when OneOff is set.
    void Die() override {
        _animator.SetTrigger("idle03");
        _animator.SetTrigger("die");
    }
    void MeleeAttack() override { _type == ClassType::Ranger ? Act("shoot") : Act("idle02", "right-hook"); }
    void MagicAttack() override { _type == ClassType::Ranger ? Act("depence") : Act("idle01-1", "magic_power03"); }
    void Buff() override { Act("idle02", "left-hook"); }
    void Casual(int pose) override {
        _animator.SetTrigger(PoseOrFirst(std::array{"idle01", "idle01", "idle02", "idle02"}, pose));
    }
    void CasualIdle() override {
        ResetActions();
        _animator.SetTrigger("idle01");
    }
    void Victory() override { Act("depence"); }

private:
    void Act(const char* stance, const char* action) {
        _animator.SetTrigger(stance);
        Act(action);
    }
    void Act(const char* action) {
        _animator.SetTrigger(action);
        if (OneOff) AfterAction([this] { Idle(); });
    }
    void ResetActions() {
        for (const char* trigger : {"magic_power03", "idle01-1", "right-hook", "left-hook", "idle02", "hit01", "hit02",
                                    "hit03", "idle03", "run"}) {
            _animator.ResetTrigger(trigger);
        }
    }

    ClassType _type;
};

/// The numbers by which a family's one integer parameter selects its clips.
struct ClipNumbers {
    const char* Controller;
    const char* Parameter;
    int Idle, CasualIdle, Run, TakeHit, Die, Buff, Victory, MagicAttack;
    std::vector<int> MeleeAttacks, CasualPoses;
};

ClipNumbers BrannocClips(ClassType type) {
    ClipNumbers clips{.Controller = "Brannoc",
                      .Parameter = "animation",
                      .Idle = 13,
                      .CasualIdle = 15,
                      .Run = 20,
                      .TakeHit = 8,
                      .Die = 11,
                      .Buff = 32,
                      .Victory = 32,
                      .MagicAttack = 5,
                      .MeleeAttacks = {2, 3, 4, 6},
                      .CasualPoses = {13, 28, 15, 28}};
    // The inner assignment yields 6, so this one line changes the magic attack from 5 to 6 and
    // also leaves 6 as the only melee attack.
    if (type == ClassType::Rue) clips.MeleeAttacks = {clips.MagicAttack = 6};
    return clips;
}

ClipNumbers WarbladeClips() {
    return {.Controller = "Warblade",
            .Parameter = "action",
            .Idle = 0,
            .CasualIdle = 0,
            .Run = 2,
            .TakeHit = 1,
            .Die = 7,
            .Buff = 5,
            .Victory = 8,
            .MagicAttack = 6,
            .MeleeAttacks = {3, 4},
            .CasualPoses = {0}};
}

/// The Brannoc and Warblade families, which differ only in their numbers.
class NumberedAnimator : public FamilyAnimator {
public:
    NumberedAnimator(Component& model, ClipNumbers clips)
        : FamilyAnimator(model, clips.Controller), _clips(std::move(clips)) {}

    void Run() override { Select(_clips.Run); }
    void Idle() override { Select(_clips.Idle); }
    void TakeHit() override { Act(_clips.TakeHit, OneOff); }
    void Die() override { Select(_clips.Die); }
    void MeleeAttack() override { Act(OneOf(_clips.MeleeAttacks), OneOff); }
    void MagicAttack() override { Act(_clips.MagicAttack, OneOff); }
    void Buff() override { Act(_clips.Buff, OneOff); }
    void Casual(int pose) override {
        // So that heroes who stand together do not breathe in step.
        _animator.Speed = RandomRange(0.9f, 1.1f);
        Select(PoseOrFirst(_clips.CasualPoses, pose));
    }
    void CasualIdle() override { Select(_clips.CasualIdle); }
    // Returns whatever OneOff says, unlike the attacks, the buff and the hit.
    void Victory() override { Act(_clips.Victory, true); }

private:
    void Select(int clip) { _animator.SetInteger(_clips.Parameter, clip); }
    // Selecting a clip leaves its number in place, so without the return the model stays on the
    // action until another call selects something else. The way back leads to CasualIdle, not
    // Idle: for Brannoc that is 15 rather than 13.
    void Act(int clip, bool returns) {
        Select(clip);
        if (returns) AfterAction([this] { CasualIdle(); });
    }

    ClipNumbers _clips;
};

/// The parameters of one kind of monster.
struct MonsterMoves {
    ClassType Type;
    // These are names of the controller's parameters and must match them exactly. A field says
    // what a move is used for, not what it looks like: the spider's Buff is "Bite Attack".
    const char *Controller, *Move, *MeleeAttack, *MagicAttack, *Buff;
};

// MovesOf falls back on the first row, so the trent must stay at the top.
constexpr MonsterMoves Monsters[] = {
    {ClassType::Trent, "Monster", "Walk Forward", "Bite Attack", "Projectile Up Attack", "Cast Spell"},
    {ClassType::Spider, "MonsterSpider", "Move Forward Fast", "Claw Attack", "Cast Spell", "Bite Attack"},
    {ClassType::Magma, "Monster", "Move Forward", "Punch Attack", "Swing Attack", "Cast Spell"},
    {ClassType::Bee, "Monster", "Fly Forward", "Claw Attack", "Sting Attack", "Cast Spell"},
    {ClassType::Bat, "Monster", "Fly Forward", "Melee Attack", "Projectile Attack", "Cast Spell"},
    {ClassType::Golem, "MonsterGolem", "Run Forward", "Punch Attack", "Cast Spell", "Hit Ground Attack"},
    {ClassType::Dragon, "Monster", "Walk Fast Forward", "Bite Attack", "Fire Breath Attack", "Cast Spell"},
    {ClassType::Snake, "Monster", "Slither Forward", "Bite Attack", "Spit Poison Attack", "Cast Spell"},
    {ClassType::Wolf, "Monster", "Run Forward", "Bite Attack", "Breath Attack", "Howl"},
    {ClassType::Treasure, "Monster", "Walk Forward Fast", "Bite Attack", "Lick Attack", "Roar"}};

/// A type that is no monster's plays as a trent.
const MonsterMoves& MovesOf(ClassType type) {
    const auto* moves = std::ranges::find(Monsters, type, &MonsterMoves::Type);
    return moves == std::end(Monsters) ? Monsters[0] : *moves;
}

/// The monsters: a flag for moving, and triggers named for each kind.
class TrevaneMonsterAnimator : public FamilyAnimator {
public:
    TrevaneMonsterAnimator(Component& model, const MonsterMoves& moves)
        : FamilyAnimator(model, moves.Controller), _moves(moves) {}

    // The flag stays up until Idle lowers it. The moves below are triggers, and none of them ends
    // the run.
    void Run() override { _animator.SetBool(_moves.Move, true); }
    void Idle() override { _animator.SetBool(_moves.Move, false); }
    void TakeHit() override { _animator.SetTrigger("Take Damage"); }
    void Die() override { _animator.SetTrigger("Die"); }
    void MeleeAttack() override { _animator.SetTrigger(_moves.MeleeAttack); }
    void MagicAttack() override { _animator.SetTrigger(_moves.MagicAttack); }
    void Buff() override { _animator.SetTrigger(_moves.Buff); }

private:
    // Refers to a row of the static Monsters table. A MonsterMoves built on the spot would be gone
    // once the constructor call was over.
    const MonsterMoves& _moves;
};

/// The skeleton warriors, who have one attack and no poses.
class SkeletonWarriorAnimator : public FamilyAnimator {
public:
    explicit SkeletonWarriorAnimator(Component& model) : FamilyAnimator(model, "SkeletonWarrior") {}

    void Run() override { Act("Run"); }
    void Idle() override {
        // Pending actions are cleared before "Idle" is set, and Act clears "Idle" before it sets
        // an action, so that a stale request from one side can't undo the newer one.
        for (const char* trigger : {"Death", "Attack", "Damage", "Run"}) _animator.ResetTrigger(trigger);
        _animator.SetTrigger("Idle");
    }
    void TakeHit() override { Act("Damage"); }
    void Die() override { Act("Death"); }
    void MeleeAttack() override { Act("Attack"); }
    void MagicAttack() override { Act("Attack"); }

private:
    void Act(const char* trigger) {
        _animator.ResetTrigger("Idle");
        _animator.SetTrigger(trigger);
    }
};

/// The family that walks by a speed, and has no death.
class QuillonHeroAnimator : public FamilyAnimator {
public:
    explicit QuillonHeroAnimator(Component& model) : FamilyAnimator(model, "Quillon") {}

    void Run() override { _animator.SetFloat("speedh", 1); }
    void Idle() override { _animator.SetFloat("speedh", 0); }
    // The parameter names don't follow the methods: a hit sets "Attack", a melee attack "Passive"
    // and a magic attack "Active".
    void TakeHit() override { _animator.SetTrigger("Attack"); }
    void MeleeAttack() override { _animator.SetTrigger("Passive"); }
    void MagicAttack() override { _animator.SetTrigger("Active"); }
    void Buff() override { MagicAttack(); }
    void Casual(int) override { Idle(); }
    void CasualIdle() override { Idle(); }
    void Victory() override {
        MeleeAttack();
        MagicAttack();
    }
};

/// Belle's family, which returns to idle after every action.
class QuillonPriestsHeroAnimators : public FamilyAnimator {
public:
    explicit QuillonPriestsHeroAnimators(Component& model) : FamilyAnimator(model, "QuillonPriest") {}

    void Idle() override {
        _animator.SetTrigger("idle");
        InvokeIdleReturn();
    }
    void TakeHit() override { Act("active"); }
    void MeleeAttack() override { Act("attack"); }
    void MagicAttack() override { Act("active"); }
    void Buff() override { Act("long_idle"); }
    void Victory() override { Act("long_idle"); }

private:
    // The flag goes down with the action and comes up again after ActionSeconds, whatever OneOff
    // says. The "idle" trigger is already set here, so the delayed call only has to raise the
    // flag.
    void Act(const char* trigger) {
        _animator.SetTrigger(trigger);
        _animator.SetBool("idle_flag", false);
        _animator.SetTrigger("idle");
        AfterAction([this] { InvokeIdleReturn(); });
    }
    void InvokeIdleReturn() { _animator.SetBool("idle_flag", true); }
};

}  // namespace

std::unique_ptr<IHeroAnimator> MakeHeroAnimator(AnimationBase family, ClassType type, Component& model) {
    switch (family) {
        case AnimationBase::ElfModel: return std::make_unique<HeroAnimator>(model, type);
        case AnimationBase::Brannoc: return std::make_unique<NumberedAnimator>(model, BrannocClips(type));
        case AnimationBase::Warblade: return std::make_unique<NumberedAnimator>(model, WarbladeClips());
        case AnimationBase::TrevaneMonster: return std::make_unique<TrevaneMonsterAnimator>(model, MovesOf(type));
        case AnimationBase::SkeletonWarrior: return std::make_unique<SkeletonWarriorAnimator>(model);
        case AnimationBase::Quillon: return std::make_unique<QuillonHeroAnimator>(model);
        case AnimationBase::QuillonPriestPack: return std::make_unique<QuillonPriestsHeroAnimators>(model);
        case AnimationBase::Wall: break;
    }
    // A wall gets the plain base class, so IHeroAnimator must stay concrete. This path never looks
    // for an Animator on the model, and a value outside the enum ends here too.
    return std::make_unique<IHeroAnimator>();
}

}  // namespace game
