/*
 * Enters the battle's component types and event handlers with the registrar, gathered here in one
 * call from the frames, viewers, result panels and handlers.
 */
#include "battle/battle_test_manager.h"
#include "battle/frames/hand_row.h"
#include "battle/frames/hero_frames.h"
#include "battle/frames/result_rows.h"
#include "battle/game_manager.h"
#include "battle/handlers/battle_events.h"
#include "battle/result/auto_repeat_battle_panel.h"
#include "battle/result/end_game_panel.h"
#include "battle/result/end_game_stats_panel.h"
#include "battle/result/turn_announce.h"
#include "battle/viewers/hero_viewers.h"
#include "battle/viewers/in_battle_card_viewer.h"
#include "core/registrar.h"

namespace game {

// The registrar keeps components and handlers apart, so a new type must join a list of its own
// kind. The types are passed as template arguments, which is why the headers that declare them are
// included above although no object of theirs is used here.
void RegisterBattle(Registrar& add) {
    add.Components.Add<GameManager, HeroFrameHolder, HeroDetailedFrame, HeroProfileXpbar, HeroUnitFrame>();
    add.Components.Add<InBattleCardViewer, HeroViewerComplex, InBattleHeroViewerSimple, AttackTypeIndicatorIcon>();
    add.Components.Add<HandRow, TurnAnnounce, BattleTestManager>();
    add.Components.Add<EndGamePanel, EndGameStatsPanel, AutoRepeatBattlePanel>();
    add.Handlers.Add<GameCreatedEvent, GameEndEvent, StartTurnEvent, EndTurnEvent>();
    add.Handlers.Add<UpdateHandEvent, UpdateHeroHandEvent, CardActivatedEvent, CardDeactivatedEvent>();
    add.Handlers.Add<SpawnHeroEvent, UnitMoveEvent, UnitAttackEvent, HealHeroEvent, UnitDiedEvent, UnitDespawnEvent>();
    add.Handlers.Add<StatusEffectEvent, IsHeroMagicAttackEvent, SendSimpleHeroStatsEvent>();
    add.Handlers.Add<IndependentParticleTriggerEvent>();
}

}  // namespace game
