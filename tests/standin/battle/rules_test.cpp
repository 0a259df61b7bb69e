/*
 * Drives battles through Battle::Handle and checks them from two sides. Spectator rebuilds the
 * board from the outbox alone and fails on a message that does not fit it, while Duel sets up a
 * small battle with fixed damage and reads wounds and hands straight from its entrants. That works
 * because an Entrant shares its player, hero and card objects with the battle that was given a
 * copy of it. Requests that break the rules are ignored, not thrown, so tests detect them by what
 * stayed the same.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/messages/model_type.h"
#include "model/values/strong_random.h"
#include "standin/battle/rules/battle.h"
#include "standin/tables/tables.h"

namespace standin {
namespace {

using namespace model;
using Ids = std::vector<int32_t>;

constexpr int32_t Jin = 4;
constexpr int32_t Chloe = 3;
constexpr int32_t Golem = 18;

// Without isHuman the entrant has no Account, which makes it the computer's side. The cards are
// all created in red.
Entrant MakeEntrant(const std::string& id, const Ids& heroes, const Ids& cards, bool isHuman = true) {
    Entrant entrant{.Player = Make<Player>(), .Account = isHuman ? Make<Player>() : nullptr};
    entrant.Player->PlayerId = id;
    entrant.Player->SetNewHero();
    for (const int32_t hero : heroes) entrant.Heroes.Add(Tables::Get().NewHero(hero));
    for (const int32_t card : cards) entrant.Cards.Add(Tables::Get().NewCard(card, ColorLevel::Red));
    return entrant;
}

/// Follows a battle from its messages alone, as a client must, and fails on any that it could not show.
class Spectator {
public:
    // Health may sink to zero or below between an attack and the death that follows it. Attached
    // holds the element ids of cards and status effects alike.
    struct Figure {
        int32_t Health = 0;
        int32_t FullHealth = 0;
        std::pair<int32_t, int32_t> Block;
        std::set<int32_t> Attached;
    };

    // Taking the outbox leaves it empty, so each notice is applied once. Health is checked only
    // after the whole batch, because a death is reported in a later message than the blow that
    // caused it.
    void Watch(Battle& battle) {
        for (const Notice& notice : std::exchange(battle.Outbox(), {}))
            Apply(BaseModel2::GetBaseObjectFromString(notice.Text));
        for (const auto& [id, unit] : Units) EXPECT_GT(unit.Health, 0) << "unit " << id << " should have died";
    }

    std::map<int32_t, Figure> Units;
    // Grows over all calls to Watch and also records types that Apply does not act on.
    std::set<ModelType> Seen;

private:
    // The first and last columns are not open to units, and no two units may share a block. The
    // unit must already be in Units; it is skipped in the comparison so that it does not collide
    // with itself.
    void Stand(int32_t id, int32_t x, int32_t y) {
        EXPECT_TRUE(x > 0 && x < Field::LastColumn);
        for (const auto& [other, unit] : Units) EXPECT_TRUE(other == id || unit.Block != std::pair(x, y));
        Units.at(id).Block = {x, y};
    }

    // An id that is not on the board makes Units.at throw, which fails the test just as an
    // expectation does.
    void Apply(const BaseModel2& message) {
        const ModelType type = message.ModelType;
        Seen.insert(type);
        if (type == ModelType::SpawnHero) {
            const auto spawn = message.GetJsonObject<SpawnHeroModel>();
            const auto& stats = *spawn.Hero->Stats;
            // The insertion fails if a unit with this id is still standing. It has to come before
            // Stand, which looks the unit up.
            EXPECT_TRUE(Units.emplace(spawn.Hero->ElementId, Figure{stats.Health, stats.BaseHealth}).second);
            Stand(spawn.Hero->ElementId, spawn.X, spawn.Y);
        } else if (type == ModelType::UnitMove) {
            const auto move = message.GetJsonObject<UnitMoveModel>();
            Stand(move.HeroElementId, move.X, move.Y);
        } else if (type == ModelType::UnitAttack) {
            const auto attack = message.GetJsonObject<UnitAttackModel>();
            // Id 0 stands for an attack that comes from no unit on the board.
            EXPECT_TRUE(attack.AttackerElementId == 0 || Units.contains(attack.AttackerElementId));
            // Health is not clamped: 10 less a blow of 17 leaves -7, and a UnitDied must follow in
            // the same batch.
            if (!attack.AttackPlayer) Units.at(attack.DefenderElementId).Health -= attack.Damage;
        } else if (type == ModelType::HealHero) {
            const auto heal = message.GetJsonObject<HealHeroModel>();
            if (heal.IsPlayer) return;
            Figure& unit = Units.at(heal.HeroElementId);
            // The message must carry the health really gained. At 90 of 100 a heal of 10 passes
            // and one of 20 fails.
            EXPECT_LE(unit.Health += heal.Hp, unit.FullHealth);
        } else if (type == ModelType::UnitDied) {
            const auto death = message.GetJsonObject<UnitDiedModel>();
            if (death.IsPlayer) return;
            // A death must be explained by the damage already shown; a unit removed for other
            // reasons has to be announced as UnitDespawn, which has no such condition.
            EXPECT_LE(Units.at(death.ElementId).Health, 0);
            Units.erase(death.ElementId);
        } else if (type == ModelType::UnitDespawn) {
            EXPECT_EQ(Units.erase(message.GetJsonObject<UnitDespawnModel>().ElementId), 1U);
        } else if (type == ModelType::CardActivated) {
            const auto play = message.GetJsonObject<CardActivatedModel>();
            EXPECT_TRUE(Units.at(play.HeroElementId).Attached.insert(play.Card->ElementId).second);
        } else if (type == ModelType::CardDeactivated) {
            const auto end = message.GetJsonObject<CardDeactivatedModel>();
            EXPECT_EQ(Units.at(end.HeroElementId).Attached.erase(end.CardElementId), 1U);
        } else if (type == ModelType::StatusEffect) {
            const auto status = message.GetJsonObject<StatusEffectModel>();
            auto& attached = Units.at(status.HeroElementId).Attached;
            // One message type both sets and lifts an effect, so setting it twice or lifting one
            // that is not there fails.
            EXPECT_TRUE(status.Remove ? attached.erase(status.Card->ElementId) == 1
                                      : attached.insert(status.Card->ElementId).second);
        }
    }
};

/// Two humans in one lane, with everything in their hands ready.
struct Duel {
    // The same ids serve as deck and as opening cards, so the left hand is known from the start.
    // Cooldowns are cleared so that all can be played at once, and critical hits are ruled out so
    // that damage is the same in every run. These changes come after Fight is built and reach it
    // through the shared objects.
    Duel(const Ids& heroes, const Ids& cards, const Ids& enemies, Handicap rule = Handicap::None)
        : Left(MakeEntrant("left", heroes, cards)),
          Right(MakeEntrant("right", enemies, {})),
          Fight(BattlePlan{.Lanes = 1, .Rule = rule, .OpeningCards = cards, .Left = {Left}, .Right = {Right}}) {
        for (const auto& card : Left.Player->Hand()) card->CooldownLeft = 0;
        for (const auto* side : {&Left, &Right})
            for (const auto& hero : side->Heroes) {
                hero->CooldownLeft = 0;
                hero->PostStats->Crit = 0;
            }
    }

    // Places the side's first hero only, so the side must have one.
    void Place(const Entrant& side, int32_t x) {
        Fight.Handle(
            SpawnHeroModel{.HeroElementId = side.Heroes[0]->ElementId, .PlayerId = side.Player->PlayerId, .X = x});
    }
    // The index refers to the entrant's card list and not to the hand, so it stays valid as cards
    // are played. Unit 0 aims at the block x instead of at a unit.
    void Play(size_t card, int32_t unit, int32_t x = 0) {
        Fight.Handle(CardActivatedModel{
            .HeroElementId = unit, .PlayerId = "left", .CardElementId = Left.Cards[card]->ElementId, .X = x});
    }
    void End(const Entrant& side) { Fight.Handle(EndTurnModel{.PlayerId = side.Player->PlayerId}); }
    /// Jin and a golem walk until it is Jin's turn to strike first.
    void Meet() {
        // Left has the first turn, and requests out of turn are ignored, so this order must be
        // kept. It ends on Left's turn with nobody hurt yet.
        Place(Left, 1);
        End(Left);
        Place(Right, 13);
        End(Right);
        End(Left);
        End(Right);
    }
    // Reads the hero that the battle itself changes, so the figure adds up over all exchanges so
    // far.
    int32_t Wounds(const Entrant& side) const {
        return side.Heroes[0]->Stats->BaseHealth - side.Heroes[0]->Stats->Health;
    }

    // Members are initialized in the order of declaration, and Fight is built from Left and Right,
    // so it must stay last.
    Entrant Left;
    Entrant Right;
    Battle Fight;
};

// Up to 40 rounds are fought, each with the cards that have not been played yet, until every card
// has had its use.
TEST(BattleRules, EveryCardCanBePlayedAndTheMessagesTellTheWholeStory) {
    const ScopedRandom random(1);
    std::set<ModelType> seen;
    std::set<int32_t> played;
    const auto& cards = Tables::Get().Cards;
    for (int32_t round = 0; round < 40 && played.size() < cards.size(); ++round) {
        BattlePlan plan{.Lanes = 1 + round % 4};
        for (auto* side : {&plan.Left, &plan.Right}) {
            Ids heroes;
            Ids deck;
            // Left is filled first, so the size is 0 for its heroes and 1 for those of Right. In
            // round 1 Left starts at index 4 and Right at 11, both wrapped around the list.
            for (size_t i = 0; i < 4; ++i)
                heroes.push_back(PlayableHeroes.at((round * 4 + i + 7 * plan.Left.size()) % PlayableHeroes.size()));
            // A class card goes into the deck only when its hero is in the team; otherwise it
            // waits for a later round.
            for (const auto& card : cards)
                if (!played.contains(card->Identifier) &&
                    (card->Type != CardType::Class || std::ranges::count(heroes, card->RequiredHero) > 0))
                    deck.push_back(card->Identifier);
            side->push_back(MakeEntrant(side == &plan.Left ? "left" : "right", heroes, deck, side == &plan.Left));
            side->back().Player->Level = 3;
            for (const auto& hero : side->back().Heroes) hero->SkillLevel = 5;
        }
        Battle battle(plan);
        Spectator spectator;
        while (!battle.Winner()) {
            // Only Left sends requests; Right has no Account and is played by the battle.
            battle.Handle(EndTurnModel{.PlayerId = "left", .AutoPlay = AutoBattleToggleValue::Full});
            spectator.Watch(battle);
        }
        seen.merge(spectator.Seen);
        // A card that is in neither the hand nor the working deck after the battle counts as
        // played.
        for (const Entrant& side : {plan.Left[0], plan.Right[0]})
            for (const auto& card : side.Cards)
                if (!side.Player->Hand().Contains(card) && !side.Player->WorkingDeck().Contains(card))
                    played.insert(card->Identifier);
    }
    EXPECT_EQ(played.size(), cards.size());
    // These numbers are the values of ModelType that a battle must produce. GameEnd lies among
    // them but must not appear, since the battle only names a winner and leaves that message to
    // others.
    for (int32_t number = 77; number <= 93; ++number) {
        const auto type = static_cast<ModelType>(number);
        EXPECT_EQ(seen.contains(type), type != ModelType::GameEnd) << EnumName(type);
    }
    EXPECT_TRUE(seen.contains(ModelType::UnitDespawn));
}

TEST(BattleRules, CardsChangeAnExchangeOfBlows) {
    struct Case {
        const char* Name;
        Ids Cards;
        Handicap Rule;
        int32_t Dealt;
        int32_t Taken;
    };
    // Read each row against the plain one: strength lifts the blow from 26 to 44, armor cuts the
    // answer from 17 to 13, and counter makes Jin strike twice for 52. A refused card leaves the
    // figures as they were without it, so {1, 5} gives the 44 and 17 of strength alone.
    const Case cases[] = {
        {"plain", {}, Handicap::None, 26, 17},
        {"strength", {1}, Handicap::None, 44, 17},
        {"armor", {5}, Handicap::None, 26, 13},
        {"fireball is magic and burns", {4}, Handicap::None, 35, 17},
        {"counter", {6}, Handicap::None, 52, 17},
        {"sanctuary", {63}, Handicap::None, 26, 0},
        {"a second buff is refused", {1, 5}, Handicap::None, 44, 17},
        {"another hero's card is refused", {39}, Handicap::None, 26, 17},
        {"no cards today", {1}, Handicap::NoCards, 26, 17},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        Duel duel({Jin}, each.Cards, {Golem}, each.Rule);
        duel.Meet();
        // A blow struck while the two were still walking would shift every figure below.
        ASSERT_EQ(duel.Wounds(duel.Left) + duel.Wounds(duel.Right), 0);
        for (size_t card = 0; card < each.Cards.size(); ++card) duel.Play(card, duel.Left.Heroes[0]->ElementId);
        duel.End(duel.Left);
        duel.End(duel.Right);
        EXPECT_EQ(duel.Wounds(duel.Right), each.Dealt);
        EXPECT_EQ(duel.Wounds(duel.Left), each.Taken);
    }
}

TEST(BattleRules, AStunCostsOneTurnAndACardRunsOut) {
    // Each roll returns the lowest value it may, so the stun does not depend on chance.
    const ScopedRandom lucky([](int32_t lowest, int32_t) { return lowest; });
    Duel duel({Jin}, {7}, {Golem});
    duel.Meet();
    duel.Play(0, duel.Left.Heroes[0]->ElementId);
    // Wounds add up, so the second true means that the golem has not struck in either exchange; it
    // first hits in the third.
    for (const bool isStunned : {true, true, false}) {
        duel.End(duel.Left);
        duel.End(duel.Right);
        EXPECT_EQ(duel.Wounds(duel.Left) == 0, isStunned);
    }
}

TEST(BattleRules, IllegalRequestsChangeNothing) {
    Duel duel({Jin, Chloe}, {11, 75, 1}, {Golem});
    // Must follow the constructor, which clears all cooldowns.
    duel.Left.Player->Hand()[2]->CooldownLeft = 1;
    duel.Place(duel.Right, 13);  // out of turn
    duel.End(duel.Right);
    // Column 2 is refused, while the same hero is accepted in column 1 further down.
    duel.Place(duel.Left, 2);
    duel.Play(0, 0, 7);  // a wall past the middle
    duel.Play(1, 0, 4);  // a skeleton too far ahead
    duel.Play(0, 0, 0);  // on the commander
    // Nothing has read the outbox yet, so a spectator created only now still sees every message
    // since the battle began.
    Spectator spectator;
    spectator.Watch(duel.Fight);
    EXPECT_TRUE(spectator.Units.empty());
    EXPECT_FALSE(spectator.Seen.contains(ModelType::EndTurn));

    duel.Place(duel.Left, 1);
    // Jin already stands on this block, so the second hero is turned away.
    duel.Fight.Handle(SpawnHeroModel{.HeroElementId = duel.Left.Heroes[1]->ElementId, .PlayerId = "left", .X = 1});
    duel.Play(2, duel.Left.Heroes[0]->ElementId);  // on cooldown
    duel.Play(0, 0, 6);
    spectator.Watch(duel.Fight);
    // The two units are Jin and the wall. Of three cards only the wall has left the hand.
    EXPECT_EQ(spectator.Units.size(), 2U);
    EXPECT_EQ(duel.Left.Player->Hand().size(), 2U);
}

TEST(BattleRules, CardsOnlyAutoPlayLeavesTheHeroesToThePlayer) {
    Duel duel({Jin}, {11}, {});
    duel.Fight.Handle(EndTurnModel{.PlayerId = "left", .AutoPlay = AutoBattleToggleValue::CardsOnly});
    EXPECT_TRUE(duel.Left.Player->Hand().empty());
    EXPECT_EQ(duel.Left.Player->HeroHand().size(), 1U);
}

// With no heroes or cards neither side can win by fighting, and running out of turns counts as a
// defeat for Left. The winner is checked before each timeout, so ending too early fails as well.
TEST(BattleRules, AStalemateEndsAtTheTurnLimit) {
    Battle battle(
        {.TurnLimit = 5, .Left = {MakeEntrant("left", {}, {})}, .Right = {MakeEntrant("right", {}, {}, false)}});
    for (int32_t turn = 1; turn <= 5; ++turn) {
        EXPECT_FALSE(battle.Winner());
        battle.TimeOut();
    }
    EXPECT_EQ(battle.Winner(), Team::Right);
}

}  // namespace
}  // namespace standin
