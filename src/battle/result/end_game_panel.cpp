/*
 * Shows the result of a battle in two pages and leads on to the next one. `Show` keeps the result
 * and fills the first page with heroes and experience; a tap on a tile, a timer or a result
 * without heroes leads to `ShowRewards`, which turns to the second page just once. There
 * `ShowCosts` decides which of the replay and next buttons are open and at what price, and the
 * auto-repeat panel goes by its outcome. The next battle starts at once, or after a Void Keys Pack
 * has been used up.
 */
#include "battle/result/end_game_panel.h"

#include <cctype>

#include "battle/frames/result_rows.h"
#include "battle/game_manager.h"
#include "battle/result/auto_repeat_battle_panel.h"
#include "battle/result/end_game_stats_panel.h"
#include "core/audio/audio_manager.h"
#include "core/helpers/shown.h"
#include "core/helpers/text.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "model/messages/battle_messages.h"
#include "model/messages/collection_messages.h"
#include "model/records/experience_report.h"
#include "story/tutorial/tutorial_manager.h"
#include "ui/prices/currency_holder.h"
#include "ui/rewards/reward_holder.h"

namespace game {
namespace {

/// One of the two ways into another battle, and its price tag.
struct WayOn {
    // Both are references into the panel, so a `WayOn` is meant to live no longer than the call
    // that builds it.
    Button& Start;
    CurrencyHolder& Price;

    void Close() const {
        Start.SetInteractable(false);
        Price.SetActive(false);
    }

    // Prices by level id, unlike `OfferStage`, which needs the opponent record itself.
    void OfferLevel(std::string_view levelId, const Player& player) const {
        Price.SetActive(true);
        CurrencyHolderSetup(levelId, player, Price, Start);
    }

    /// At the price in the level's opponent record; closed if there is none.
    void OfferStage(std::string_view levelId, const Player& player) const {
        const Shared<Player> stage = levelId.empty() ? nullptr : ResourceConsts::FindOpponent(levelId);
        if (!stage) return Close();
        Price.SetActive(true);
        CurrencyHolderSetup(*stage, player, Price, Start);
    }
};

}  // namespace

// The tests look for their text anywhere in the key and the first match wins, so their order
// matters: "100-1-14" is a Treasure Hunt although it also contains "1-14". "100-3-7" names floor
// 7, "200-3" gives "Arena 3v3", and "2-5a" falls through to the adventure title with "2-5A".
std::string BattleDataToString(const std::string& key, int32_t worldBossDamage) {
    std::vector<std::string> parts = Split(key, '-');
    // Pads a shorter key with empty parts, so that reading the second and third is valid.
    parts.resize(3);
    if (Contains(key, "100-1")) return Translate::String("Treasure Hunt");
    if (Contains(key, "100-2")) return Translate::String("Experience Hunt");
    if (Contains(key, "100-3")) return fmt::format("{} {}", Trim(Translate::String("Void Floor ")), parts[2]);
    if (Contains(key, "200")) return fmt::format("Arena {0}v{0}", parts[1]);
    if (Contains(key, "1-14")) return Translate::String("Kvasir's Lair");
    if (Contains(key, "999")) return fmt::format("{}\n{}", Translate::String("World Boss Damage:"), worldBossDamage);
    std::string upper = key;
    // `toupper` is undefined for negative values, which a plain `char` may hold.
    for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return fmt::format("{} {}", Trim(Translate::String("Adventure ")), upper);
}

void EndGamePanel::WireFields(Wirer& wirer) {
    WIRE(Victory, CurrentBattleData, PlayerLevel, XPGain, XPPercent, XPBar, TapToContinue, VictoryStarHolder, Stars);
    WIRE(HeroHolder, SecondPage, RewardHolder, ShowStats, ExitBtn, NextBattle, ReplayBattle);
    WIRE(CurrencyHolder, NextBattleCurrencyHolder, Experience);
}

void EndGamePanel::Show(const GameEndModel& model, GameManager& manager) {
    constexpr int32_t allStars = -1;
    constexpr float secondsBeforeRepeat = 5;
    _battle = manager;
    // A copy, because the taps and timers that read it come after this call has returned.
    _model = Make<GameEndModel>(model);
    Victory->SetCaption(model.Win ? "VICTORY" : "DEFEAT");
    Victory->SetColor(ParseColor(model.Win ? "gold" : "bad"));
    VictoryStarHolder->SetActive(model.Win);
    for (int32_t earned = 0; const Handle<Node>& star : Stars) {
        // With 2 stars the tests are 2 > 0, 2 > 1 and 2 > 2, so the first two light up. A count of
        // -1 lights them all.
        star->SetActive(model.Stars == allStars || model.Stars > earned++);
    }
    const TimeSpan length = DateTime::Now() - manager.GameStartTime;
    CurrentBattleData->SetText(fmt::format("{}\n{} {}:{:02}",
                                           BattleDataToString(manager.BattleKey, model.WorldBossDamage),
                                           Translate::String("Battle Length:"), length.Minutes(), length.Seconds()));
    WireButtons();
    PanelBase::Show();

    HeroHolder->DestroyChildren();
    Experience->SetActive(false);
    if (Globals::Get().AutoRepeatBattle) {
        manager.AutoRepeatBattlePanel->MoveToTop();
        // In an auto-repeat run nobody needs to tap: the timer turns the page, and that triggers
        // the countdown.
        Invoke(secondsBeforeRepeat, [this] { ShowRewards(); });
    }
    // A defeat has no experience to show, so it goes straight to the second page.
    if (!model.Win || model.Heroes.empty()) return ShowRewards();
    // A team has up to eight heroes, and the player's own experience comes as one more entry.
    constexpr size_t mostEntries = 9;
    for (const auto& entry : Shown(model.Heroes, mostEntries, "heroes of the result")) {
        // Identifier 0 marks the player's own experience, which fills the bar instead of a tile.
        if (entry->Identifier == 0) {
            ShowExperience(*entry);
        } else {
            HeroProfileXpbar& tile = manager.HeroProfileXpbarTemplate.Instantiate(*HeroHolder);
            tile.RefreshData(*entry, manager);
            // A tile keeps its taps from the panel behind it.
            tile.OnClick = [this] { ShowRewards(); };
        }
    }
}

void EndGamePanel::WireButtons() {
    const auto sounds = _battle->AudioManager->MenuSFX;
    ShowStats->SetAction(*this, [this, sounds] {
        sounds->PlayButton1();
        _battle->EndGameStatsPanel->Show(*_battle);
    });
    NextBattle->SetAction(*this, [this, sounds] {
        sounds->PlayButton2();
        StartNextBattle();
    });
    // The level in `GameModel` is left as it is, so loading the scene replays it;
    // `StartNextBattleFinal` changes it first.
    ReplayBattle->SetAction(*this, [sounds] {
        sounds->PlayButton2();
        SceneLoader::LoadEndpoint(SceneEndpoint::Battle);
    });
    ExitBtn->SetAction(*this, [sounds] {
        sounds->PlayButton2();
        SceneLoader::LoadEndpoint(SceneEndpoint::Main);
    });
}

void EndGamePanel::ShowExperience(const GameEndElementExperienceObject& experience) {
    Experience->SetActive(true);
    XPGain->SetText(fmt::format("+{} {}", experience.ExpGained, Trim(Translate::String(" Exp"))));
    PlayerLevel->SetText(fmt::format("{} {}", Trim(Translate::String("Level ")), experience.AfterLevel));
    // The bar starts where it stood before the battle, and the routine then moves it to the new
    // fill.
    XPBar->SetFill(FillBefore(experience));
    StartRoutine(FillExperience(FillAfter(experience)));
}

Routine EndGamePanel::FillExperience(float target) {
    while (true) {
        const bool isFilled = FillTowards(*XPBar, target);
        // Written before the loop can end, so that the final percentage is shown too.
        XPPercent->SetText(fmt::format("{:.0f}%", XPBar->Fill() * 100));
        if (isFilled) break;
        co_await NextFrame();
    }
}

void EndGamePanel::ShowRewards() {
    // Taps and the repeat timer can each call this; only the first call counts, so the rewards are
    // not shown twice.
    if (std::exchange(_onRewards, true)) return;
    HeroHolder->SetActive(false);
    TapToContinue->SetActive(false);
    SecondPage->SetActive(true);
    // Must precede the repeat decision below, which reads whether the replay button is open.
    ShowCosts();
    _battle->TutorialManager->ClearFlag();
    AutoRepeatBattlePanel& repeat = *_battle->AutoRepeatBattlePanel;
    // A run goes on only after a win that can be replayed. A dungeon or world boss keeps its
    // replay button closed and so ends it.
    _model->Win && ReplayBattle->IsInteractable() ? repeat.TriggerRepeat() : repeat.EndAutoRepeat();
    RewardHolder->ShowHeroes = !IsRewardHeroOwned();
    RewardHolder->Show(_model->Rewards, *_battle, _model->EquipmentGained, true);
}

// Closes both ways first, so that each branch opens only what it offers and an early return leaves
// the rest shut. A won story stage offers replay and next, a won void floor only next.
void EndGamePanel::ShowCosts() {
    const std::string& level = _battle->BattleKey;
    const BattleMode mode = Globals::Get().GameModel->Mode;
    const Player& player = _model->Player ? *_model->Player : *_battle->Player;
    const WayOn replay{*ReplayBattle, *CurrencyHolder};
    const WayOn next{*NextBattle, *NextBattleCurrencyHolder};
    const bool isVoid = Contains(level, "100-3");
    replay.Close();
    next.Close();
    if (mode == BattleMode::Dungeon || mode == BattleMode::WorldBoss) return;

    if (_model->Win && (isVoid || mode == BattleMode::Story)) {
        if (!isVoid) replay.OfferStage(level, player);
        next.OfferStage(_model->NextBattle.Text(), player);
        return;
    }
    // Only its opponent record knows what a lost stage costs in stamina.
    if (mode == BattleMode::Story && ResourceConsts::FindOpponent(level)) return replay.OfferStage(level, player);
    if (!Contains(level, "999") && !Contains(level, "200")) replay.OfferLevel(level, player);
    const bool isHunt = mode == BattleMode::Hunt || Contains(level, "100");
    // Only the button opens; its price tag stays hidden since `Close`. After a won hunt such as
    // "100-1" it stays shut.
    next.Start.SetInteractable(_model->Win && !isHunt && !_model->NextBattle.empty());
}

bool EndGamePanel::IsRewardHeroOwned() const {
    const auto& rewards = _model->Rewards;
    // Only the first hero among the rewards is looked at.
    const auto reward = std::ranges::find(rewards, RewardType::Hero, [](const auto& each) { return each->Type; });
    if (reward == rewards.end()) return false;
    const std::optional<int32_t> id = ParseInt((*reward)->Identifier.Text());
    // An identifier that is not a number parses to no value, which equals no hero's, so the hero
    // counts as not owned.
    return _battle->Player->HeroCollection.Any([&](const auto& hero) { return hero->Identifier == id; });
}

void EndGamePanel::StartNextBattle() {
    // Any other price needs no question here and starts the battle directly.
    if (NextBattleCurrencyHolder->Current != "VOIDPACK") return StartNextBattleFinal();
    const Action spendPack = [this] {
        _battle->AnnouncementPanel->Close();
        // A second confirmation while the first is pending must not send the request again and
        // spend another pack.
        if (std::exchange(_awaitsVoidKeys, true)) return;
        ReplayBattle->SetInteractable(false);
        NextBattle->SetInteractable(false);
        _battle->Send(UseConsumableItemModel{.PlayerId = _battle->Player->PlayerId, .Item = BasicCurrency::VoidKeys});
    };
    _battle->AnnouncementPanel->Show(
        Translate::String("Do you wish to use a Void Keys Pack to continue fighting in the void?"), spendPack, Action{},
        "Ok", "Cancel", false);
}

void EndGamePanel::OnItemUsed() {
    // Clears the flag as it tests it, so an item used without a pending request starts nothing,
    // and one request starts one battle.
    if (std::exchange(_awaitsVoidKeys, false)) StartNextBattleFinal();
}

void EndGamePanel::StartNextBattleFinal() {
    const std::string next = _model->NextBattle.Text();
    // Must be set before the scene loads, as no level is passed to the loader.
    Globals::Get().GameModel->BattleData = next;
    // Hunts and void floors, whose keys contain "100", leave the saved adventure progress alone.
    if (!Contains(next, "100")) Prefs::SaveAdventureProgress.Set(next);
    SceneLoader::LoadEndpoint(SceneEndpoint::Battle);
}

}  // namespace game
