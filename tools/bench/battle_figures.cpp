#include "tools/bench/battle_figures.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include "app/game.h"
#include "battle/game_manager.h"
#include "battle/units/base_hero.h"
#include "core/net/news_server_result.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/state/resource_consts.h"
#include "engine/application.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/interface_renderer.h"
#include "engine/render3d/world_renderer.h"
#include "model/messages/battle_messages.h"
#include "standin/accounts/new_account.h"
#include "standin/core/realm.h"
#include "standin/standin.h"
#include "standin/tables/tables.h"
#include "tools/driver/driver.h"

namespace bench {
namespace {

using namespace game;

std::filesystem::path MakeFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "dunmarrow-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
    return folder;
}

GameManager* Battle() {
    return FindInWorld<GameManager>();
}

/// A veteran's game, off screen, on its way into a battle against the stand-in.
class Stage {
public:
    explicit Stage(const char* battleKey) {
        InstallGame();
        const auto& tables = standin::Tables::Get();
        static_cast<BigDataObject&>(ResourceConsts::Get()) = {tables.Opponents, tables.Quests, tables.Heroes,
                                                              tables.Equipment, tables.Cards,  tables.Costumes};
        standin::Realm& realm = _servers.Realm();
        const Shared<Player> account = standin::MakeVeteran(0);
        account->Stamina = 1000;
        account->Token = Globals::Get().Token = "benchmark";
        realm.Accounts.Add(account);

        const String host = "127.0.0.1";
        Globals& globals = Globals::Get();
        globals.EnableParticles = true;
        globals.TargetFramerate = 30;
        globals.NewsServerResult = Make<NewsServerResult>();
        globals.NewsServerResult->Servers.Add({0, "Local", true, host, host, host, host, realm.Battle.Port(),
                                               realm.Login.Port(), realm.Main.Port(), realm.Chat.Port()});
        globals.GameModel = Make<CreateGameModel>(CreateGameModel{.PlayerId = account->PlayerId, .BattleData = battleKey});
        SceneLoader::LoadEndpoint(SceneEndpoint::Battle);
    }

    void RunUntil(const std::function<bool()>& condition) {
        const auto served = [&] {
            _servers.Poll();
            return condition();
        };
        _driver.WaitUntil(served, 900);
    }

    void Run(float seconds) { _driver.Run(seconds); }

    /// A whole frame, to its last pixel.
    void DrawFrame() {
        _application.Step(1 / 30.0f);
        _application.Draw();
        glFinish();
    }

private:
    std::filesystem::path _folder = MakeFolder();
    ScopeExit _removeFolder{[this] { std::filesystem::remove_all(_folder); }};
    standin::Standin _servers{{.DataDir = _folder / "standin", .Veteran = true, .BattlePace = 0}};
    Application _application{
        {.DeploymentFile = _servers.DeploymentFile(), .DataFolder = _folder, .Width = 1280, .Height = 720, .IsDriven = true}};
    Driver _driver{_application};
};

template <class Model>
void Tell(const Model& message) {
    Battle()->Receive(std::nullopt, message.JsonSerialize());
}

constexpr int32_t firstUnit = 9000;
constexpr int32_t unitCount = 16;

/// Fills the field with units that each hold a card and suffer a status.
void FillField(Stage& stage) {
    stage.RunUntil([] { return Battle() && Battle()->IsEndTurnButtonVisible(); });
    World::Get<WorldRenderer>().QualityLevel = 2;
    for (int32_t i = 0; i < unitCount; ++i) {
        const auto hero = Make<Hero>(*ResourceConsts::FindHero(i + 1));
        hero->ElementId = firstUnit + i;
        hero->Team = i < unitCount / 2 ? Team::Left : Team::Right;
        hero->Stats = Make<CharacterStatModel>();
        hero->Stats->Health = hero->Stats->BaseHealth = 5000;
        Tell(SpawnHeroModel{.Hero = hero, .X = 3 + i / 2, .Y = i % 2});
    }
    stage.Run(1);
    for (int32_t i = 0; i < unitCount; ++i) {
        Tell(CardActivatedModel{.HeroElementId = firstUnit + i, .Card = ResourceConsts::FindCard(i % 2 ? 4 : 5)});
        Tell(StatusEffectModel{.Card = ResourceConsts::FindCard(i % 2 ? 7 : 23), .HeroElementId = firstUnit + i});
    }
    stage.Run(1);
}

/// Has the sides trade blows, and goes on to the moment at which they land.
void Strike(Stage& stage) {
    stage.RunUntil([] { return !Battle()->IsGameplayHappening(); });
    for (int32_t i = 0; i < unitCount / 2; ++i) {
        Tell(UnitAttackModel{.AttackerElementId = firstUnit + i,
                             .DefenderElementId = firstUnit + unitCount - 1 - i,
                             .Damage = 47,
                             .IsMainAttack = true});
    }
    stage.Run(0.2f);
    stage.DrawFrame();
}

double BattleFrame() {
    Stage stage{"1-4"};
    FillField(stage);
    DrawList layers;
    layers.Reset({1280, 720}, 1);
    for (int layer = 0; layer < 4; ++layer) layers.AddRect({0, 0, 1280, 720}, {.Fill = Color{1, 1, 1, 0.5f}});
    const auto drawLayers = [&] {
        World::Get<InterfaceRenderer>().Draw(layers, World::Get<Window>().BeginFrame());
        glFinish();
    };

    // In turns, so that a busy spell of the machine falls on both.
    double battle = std::numeric_limits<double>::max();
    double bare = battle;
    for (int round = 0; round < 12; ++round) {
        Strike(stage);
        battle = std::min(battle, BestSeconds(4, [&] { stage.DrawFrame(); }));
        bare = std::min(bare, BestSeconds(4, drawLayers));
    }
    return battle / bare;
}

double BattleDraws() {
    Stage stage{"1-4"};
    FillField(stage);
    Strike(stage);
    const uint64_t before = gl::DrawCallCount();
    stage.DrawFrame();
    return static_cast<double>(gl::DrawCallCount() - before);
}

double ResidentPages() {
    double size = 0;
    double resident = 0;
    std::ifstream{"/proc/self/statm"} >> size >> resident;
    return resident;
}

/// The stand-in runs in this process, so what it keeps counts too.
double BattleMemory() {
    Stage stage{"1-4"};
    Globals::Get().AutoRepeatBattle = true;
    double afterThird = 0;
    Handle<GameManager> previous;
    for (int battle = 1; battle <= 20; ++battle) {
        stage.RunUntil([&] { return !previous && Battle() && Battle()->IsLoaded; });
        previous = Battle();
        int frame = 0;
        stage.RunUntil([&] {
            if (frame++ % 30 == 0) stage.DrawFrame();
            return previous->Players.size() == 1 && !previous->IsGameplayHappening();
        });
        if (battle == 3) afterThird = ResidentPages();
    }
    return ResidentPages() / afterThird;
}

}  // namespace

void AddBattleFigures(Figures& figures) {
    figures.push_back({"battle-frame", 6, BattleFrame});
    figures.push_back({"battle-draws", 150, BattleDraws});
    figures.push_back({"battle-memory", 1.05, BattleMemory});
}

}  // namespace bench
