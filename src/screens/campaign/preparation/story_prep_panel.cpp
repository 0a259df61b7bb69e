/*
 * Prepares a battle against a stage's opponents: shows the enemies, rewards and challenges, lets
 * the player pick a team and starts the fight. Show loads the stage, and ShowDecks calls SetDeck
 * at once and again when a tab is chosen. A hero is in the team while its portrait sits in
 * SelectedHeroHolder; SaveData copies the team into the deck record when the panel closes or the
 * battle starts. SendDecks follows SaveData because it reads that record. The battle itself is
 * entered by StartBattleCallback, which StartGameFinal stores.
 */
#include "screens/campaign/preparation/story_prep_panel.h"

#include "core/helpers/rules.h"
#include "core/helpers/text.h"
#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/panels/notification_panel.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/state/opponents.h"
#include "core/state/prefs.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "model/messages/battle_messages.h"
#include "model/messages/collection_messages.h"
#include "model/records/deck.h"
#include "model/records/hero_inn.h"
#include "screens/campaign/intro/intro_dialog.h"
#include "screens/heroes/decks/decks_panel.h"
#include "ui/help/help_panel.h"
#include "ui/heroes/hero_profile.h"
#include "ui/lists/fit_to_cell.h"
#include "ui/prices/currency_holder.h"
#include "ui/rewards/reward_holder.h"
#include "ui/shell/shell_widgets.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

constexpr int LineUpSize = 4;
constexpr int32_t AutoRepeatLevel = 5;
/// From this progress on, the inn's hero no longer helps out.
constexpr int32_t HelperProgressLimit = 90;

bool IsHunt(std::string_view levelId) {
    return levelId.starts_with("100-");
}

/// The id that titles and pictures go by: without the difficulty or the hunt's level band.
std::string StoryModeExcessStripper(const std::string& id) {
    if (Contains(id, VoidTower)) return id;
    // Cuts at the second hyphen: 3-7-h becomes 3-7 and 100-2-1 becomes 100-2; with fewer than two
    // hyphens the whole id stays.
    return id.substr(0, id.find('-', id.find('-') + 1));
}

void EnterBattle(const Player& player, const std::string& levelId, BattleMode mode) {
    Globals::Get().GameModel =
        Make<CreateGameModel>(CreateGameModel{.PlayerId = player.PlayerId, .Mode = mode, .BattleData = levelId});
    for (const int chapter : {2, 3, 4, 5}) {
        // The intro comes before the Normal first area alone, such as 3-1 but not 3-1-h, and only
        // while its stored value is 0.
        if (levelId != fmt::format("{}-1", chapter) || player.GetStoryComplete(levelId) != 0) continue;
        IntroDialog::SetChapter(chapter);
        return SceneLoader::LoadEndpoint(SceneEndpoint::Intro);
    }
    SceneLoader::LoadEndpoint(SceneEndpoint::Battle);
}

}  // namespace

void StoryPrepPanel::WireFields(Wirer& wirer) {
    WIRE(MyTeamPower, EnemyTeamPower, Challenges, ChallengeSection, SelectedHeroHolder, EnemyHolder);
    WIRE(AutoRepeatCheckbox, RewardHolder);
}

void StoryPrepPanel::Show(MainScreenManager& manager, std::string_view plainId, int weekday) {
    // Stored first, because ShowStage reads it for the day's picture and rewards.
    _weekday = weekday;
    Show(manager, plainId, Difficulty::Normal);
}

void StoryPrepPanel::Show(MainScreenManager& manager, std::string_view plainId, Difficulty difficulty) {
    const std::string level = WithDifficulty(plainId, difficulty);
    const Shared<Player> stage = GetStoryModePlayer(level, manager.Player->Level);
    // Returns before anything is changed, so a level without a stage leaves the panel as it was.
    if (!stage) return LogError("The opponent table has no battle \"{}\"", level);

    // Manager and level are set before ShowDecks, whose callback runs at once: SetDeck needs the
    // manager, and InnHelper looks at the level.
    _manager = manager;
    _storyModeLevel = level;
    ShowDecks([this](int32_t deckId) {
        UiContainer::Sfx(*_manager, "Button1");
        SetDeck(deckId);
    });
    ShowAutoRepeat();
    ShowStage(*stage);
    SetCurrencyHolder(*stage);
    // Comes after SetCurrencyHolder, which is handed the same button, so that an incomplete enemy
    // team keeps it off.
    if (!ShowEnemies(*stage)) StartButton->SetInteractable(false);
    StartButton->SetAction(*this, [this] { StartGame(); });
    PanelBase::Show(manager);
}

void StoryPrepPanel::ShowAutoRepeat() const {
    // Cleared on each Show, because StartGameFinal reads the box even where it is hidden.
    AutoRepeatCheckbox->SetOn(false);
    AutoRepeatCheckbox->Lock(_manager->Player->Level < AutoRepeatLevel);
    AutoRepeatCheckbox->SetLockClick([manager = _manager] {
        manager->NotificationPanel->Show(*manager, Translate::String("NOTIFICATION"),
                                         Translate::String("Auto Repeat unlocks at level 5"));
    });
    // Auto repeat is offered only for a level already won; below player level 5 it shows but is
    // locked.
    AutoRepeatCheckbox->SetActive(IsDone(*_manager->Player, _storyModeLevel));
}

void StoryPrepPanel::ShowStage(const Player& stage) const {
    constexpr std::array bookHuntTitles{"BOOK HUNT EASY", "BOOK HUNT NORMAL", "BOOK HUNT HARD", "BOOK HUNT NIGHTMARE"};
    List<Shared<Reward>> rewards = stage.RewardPool;
    if (const int tier = BookHuntTier(_storyModeLevel)) {
        // Tiers count from 1, so tier 2 takes the second title, BOOK HUNT NORMAL.
        ShowTitle(Translate::String(bookHuntTitles.at(tier - 1)));
        ShowArea(BookHuntDays.at(_weekday).Area);
        rewards = ShowBookRewards(_weekday, _storyModeLevel);
    } else {
        const std::string area = StoryModeExcessStripper(stage.PlayerId);
        ShowTitle(ResourceConsts::GetAreaTitleById(area));
        ShowArea(area);
    }
    RewardHolder->Empty();
    RewardHolder->Show(rewards, *_manager, /*duplicates=*/false, /*showExp=*/true);

    const std::string challenges = ChallengesOf(_storyModeLevel);
    Challenges->SetText(challenges);
    ChallengeSection->SetActive(!challenges.empty());
}

bool StoryPrepPanel::ShowEnemies(const Player& stage) const {
    EnemyHolder->DestroyChildren();
    bool isComplete = true;
    int64_t power = 0;
    for (const auto& listed : stage.HeroCollection) {
        const Shared<Hero> kind = listed ? ResourceConsts::FindHero(listed->Identifier) : nullptr;
        if (!kind) {
            LogError("The hero table lacks an enemy of battle \"{}\"", _storyModeLevel);
            // The remaining enemies are still shown; the false result is what makes Show disable
            // the start button.
            isComplete = false;
            continue;
        }
        // Works on a copy, so the stats filled in from the hero table do not alter the stage's own
        // hero.
        const auto enemy = Make<Hero>(*listed);
        enemy->BaseStats = kind->BaseStats;
        enemy->StatModifiers = kind->StatModifiers;
        enemy->CooldownMax = kind->CooldownMax;
        AddPortrait(*EnemyHolder, enemy);
        power += kind->Copy(*enemy)->GetPower();
    }
    EnemyTeamPower->SetText(Translate::String("Enemy Power: ") + std::to_string(power));
    return isComplete;
}

void StoryPrepPanel::SetCurrencyHolder(const Player& stage) {
    _battleMode = IsHunt(stage.PlayerId) ? BattleMode::Hunt : BattleMode::Story;
    CurrencyHolderSetup(stage, *_manager->Player, *CurrencyHolder, *StartButton);
}

void StoryPrepPanel::SetDeck(int32_t deckId) {
    Player& player = *_manager->Player;
    auto deck = player.Decks.Find([deckId](const auto& own) { return own->DeckId == deckId; });
    if (!deck) {
        // The rest of the method needs a deck, so a tab without one gets an empty deck.
        deck = Make<Deck>(Deck{.DeckId = deckId, .Heroes = List<int32_t>::Empty()});
        player.Decks.Add(deck);
    }
    player.ActiveDeck = _activeDeck = deckId;

    // References to portraits are dropped before the nodes that they point to are destroyed.
    _portraits.clear();
    _helper = {};
    HeroHolder->DestroyChildren();
    SelectedHeroHolder->DestroyChildren();
    for (const auto& hero : HeroesByPower()) Select(AddChoice(hero), deck->Heroes.Contains(hero->Identifier));
    if (const auto helper = InnHelper()) {
        // Kept before Select is called, because Select recognises the helper by it and puts an
        // unchosen one first.
        _helper = AddChoice(helper);
        _helper->SetGlow();
        Select(*_helper, deck->HasHeroInnHelper);
    }
    SetPower();
}

HeroProfile& StoryPrepPanel::AddChoice(const Shared<Hero>& hero) {
    HeroProfile& portrait = AddPortrait(*HeroHolder, hero);
    portrait.OnClick = [this, &portrait] {
        // With four chosen, a tap on a fifth changes nothing, but a chosen hero can still be
        // removed.
        if (portrait.IsSelected || GetSelected() < LineUpSize) Select(portrait, !portrait.IsSelected);
        SetPower();
    };
    _portraits.emplace_back(portrait);
    return portrait;
}

Shared<Hero> StoryPrepPanel::InnHelper() const {
    const Shared<HeroInn>& inn = _manager->Player->HeroInnRecord;
    if (!inn || !inn->Accepted || inn->HeroId == HeroInn::NoOffer || inn->HeroId == 0) return nullptr;
    // Progress 89 still brings the helper and 90 does not; a hunt level has none.
    if (inn->Progress >= HelperProgressLimit || inn->HelperClaimed || IsHunt(_storyModeLevel)) return nullptr;

    const Shared<Hero> kind = ResourceConsts::FindHero(inn->HeroId);
    if (!kind) {
        LogError("The hero table lacks the inn's hero {}", inn->HeroId);
        return nullptr;
    }
    // A copy, so that giving it the player's level leaves the table's hero alone.
    auto helper = Make<Hero>(*kind);
    helper->Level = _manager->Player->Level;
    return helper;
}

void StoryPrepPanel::Select(HeroProfile& portrait, bool isSelected) {
    portrait.SetSelected(isSelected);
    // The parent is what counts: GetSelected takes the number of children in SelectedHeroHolder as
    // the team's size.
    portrait.GetNode().SetParent(isSelected ? *SelectedHeroHolder : *HeroHolder);
    // The choice's cells are larger than the team's seats.
    if (auto* fit = portrait.GetNode().Find<FitToCell>()) fit->Fit();
    if (!isSelected && &portrait == _helper.Get()) portrait.GetNode().SetAsFirstSibling();
}

int StoryPrepPanel::GetSelected() const {
    return SelectedHeroHolder->ChildCount();
}

void StoryPrepPanel::SetPower() const {
    int64_t power = 0;
    for (const auto& portrait : _portraits) {
        if (portrait->IsSelected) power += portrait->Data->GetPower();
    }
    MyTeamPower->SetText(Translate::String("Power: ") + std::to_string(power));
}

void StoryPrepPanel::SaveData() {
    Deck deck{.DeckId = _activeDeck, .Heroes = List<int32_t>::Empty()};
    for (const auto& portrait : _portraits) {
        if (!portrait->IsSelected) continue;
        // The helper is saved as a flag and not by id. It is compared by portrait, so an owned
        // hero with the same id is not mistaken for it.
        if (portrait.Get() == _helper.Get()) {
            deck.HasHeroInnHelper = true;
        } else {
            deck.Heroes.Add(portrait->Data->Identifier);
        }
    }
    Player& player = *_manager->Player;
    // Taken out before the new one is added, so that this DeckId has one deck.
    player.Decks.RemoveAll([this](const auto& own) { return own->DeckId == _activeDeck; });
    player.Decks.Add(Make<Deck>(std::move(deck)));
    // An account that arrived meanwhile does not know of the tab chosen here.
    player.ActiveDeck = _activeDeck;
    // Story levels alone move the saved progress, by which the map picks its chapter and scrolls.
    if (!IsHunt(_storyModeLevel)) Prefs::SaveAdventureProgress.Set(_storyModeLevel);
}

void StoryPrepPanel::OnClose() {
    SaveData();
    SendDecks(false);
}

void StoryPrepPanel::OnHelp() {
    _manager->HelpPanel->Show("Adventure Prep");
}

void StoryPrepPanel::StartGame() {
    UiContainer::Sfx(*_manager, "Button2");
    // With a pack as the price, the player is asked first, and StartGameFinal runs only if the
    // pack is used.
    if (CurrencyHolder->Current != "VOIDPACK") return StartGameFinal();

    const Action usePack = [this] {
        _manager->AnnouncementPanel->Close();
        _manager->Send(UseConsumableItemModel{.PlayerId = _manager->Player->PlayerId, .Item = BasicCurrency::VoidKeys});
        StartGameFinal();
    };
    _manager->AnnouncementPanel->Show(
        Translate::String("Do you wish to use a Void Keys Pack to continue fighting in the void?"), usePack, nullptr);
}

void StoryPrepPanel::StartGameFinal() {
    _manager->SetLoadingScreen(true);
    Globals::Get().AutoRepeatBattle = AutoRepeatCheckbox->IsOn();
    SaveData();
    // Holds copies of the level and mode, so it does not depend on what the panel shows by then;
    // the player is looked up when it runs. It is stored before SendDecks tells the server to
    // start.
    _manager->StartBattleCallback = [manager = _manager, level = _storyModeLevel, mode = _battleMode] {
        EnterBattle(*manager->Player, level, mode);
    };
    _manager->UiContainer->DecksPanel->SaveEdits();
    SendDecks(true);
}

}  // namespace game
