/*
 * Joins a hero template to one player's progress and works out the resulting stats. Copy() takes
 * the fixed traits from the template and the level, skill and equipment from the owned record;
 * ApplyStats() then turns those into PostStats. PostStats goes stale when any of its inputs
 * changes, so GetPower() recomputes it on each call. MapRow() ties the stored members to their
 * column and blob names.
 */
#include "model/records/hero.h"

#include <fmt/format.h>

#include "model/rows/row.h"
#include "model/values/arithmetic.h"

namespace model {
namespace {

// Stops the build here if a change to Hero no longer satisfies the concept.
static_assert(IElement<Hero>);

constexpr int32_t PowerPerSkillLevel = 200;

}  // namespace

Hero::Hero()
    : Equipment(Make<CharacterEquipmentModel>()),
      StatModifiers(Make<CharacterStatModifierModel>()),
      BaseStats(Make<CharacterStatModel>()),
      PostStats(Make<CharacterStatModel>()) {}

Shared<Hero> Hero::Copy(const Hero& insert) const {
    // The new record's PostStats is the blank one from the constructor, so ApplyStats() has to run
    // before it means anything. StatModifiers is shared with the template as well.
    auto hero = Make<Hero>();
    hero->Identifier = Identifier;
    hero->BaseStats = BaseStats;
    hero->StatModifiers = StatModifiers;
    hero->HeroName = HeroName;
    hero->CooldownMax = CooldownMax;
    hero->AttackType = AttackType;
    hero->HeroBuff = HeroBuff;
    hero->Description = Description;
    hero->SkillBookType = SkillBookType;
    hero->SkillBookTypeMinor = SkillBookTypeMinor;

    hero->PlayerId = insert.PlayerId;
    hero->DifficultyModifier = insert.DifficultyModifier;
    hero->ElementId = insert.ElementId;
    hero->Level = insert.Level;
    hero->Exp = insert.Exp;
    hero->ExpToLevel = insert.ExpToLevel;
    // Replaces the constructor's blank record. ApplyStats() dereferences it, so it must not be
    // null by then.
    hero->Equipment = insert.Equipment;
    hero->Costume = insert.Costume;
    hero->SkillLevel = insert.SkillLevel;
    return hero;
}

Shared<CharacterStatModel> Hero::GetPreEquipmentStats() const {
    // The modifier is a fraction and is passed on as a percentage: 0.5 becomes 50. PostStats is
    // left as it was.
    return BaseStats->AdjustForProgressWithoutEquipment(Level, *StatModifiers, DifficultyModifier * 100);
}

void Hero::ApplyStats() {
    PostStats = BaseStats->AdjustForProgress(*Equipment, Level, *StatModifiers, DifficultyModifier * 100);
}

int32_t Hero::GetPower() {
    ApplyStats();
    // The product is formed in 64 bits, so it cannot overflow before Saturate() narrows the sum.
    // Skill level 5 adds 1000.
    return Saturate(PostStats->GetPower() + int64_t{PowerPerSkillLevel} * SkillLevel);
}

std::string Hero::GetCheatCode() const {
    return fmt::format("<Hero={}>", HeroName.Text());
}

void Hero::MapRow(Row& row) {
    row.UsePlainNames();
    // The names are literals, so renaming a member leaves the row's layout unchanged.
    row.Column("Identifier", Identifier);
    row.Column("PlayerId", PlayerId);
    row.Column("ElementId", ElementId);
    row.Column("HeroName", HeroName);
    row.Column("Level", Level);
    row.Column("Exp", Exp);
    row.Column("ExpToLevel", ExpToLevel);
    row.Column("CooldownMax", CooldownMax);
    row.Blob("__equipmentBlob", Equipment);
    row.Blob("__statModifiersBlob", StatModifiers);
    row.Blob("__baseStatsBlob", BaseStats);
    row.Blob("__postStatsBlob", PostStats);
    row.Column("AttackType", AttackType);
    row.Column("Suffix", Suffix);
    row.Column("Description", Description);
    row.Column("HeroBuff", HeroBuff);
    row.Column("SkillBookType", SkillBookType);
    row.Column("SkillBookTypeMinor", SkillBookTypeMinor);
}

}  // namespace model
