#include "tools/bench/memory_figures.h"

#include <fstream>

#include "app/game.h"
#include "battle/game_manager.h"
#include "battle/result/end_game_panel.h"
#include "core/net/news_server_result.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/state/resource_consts.h"
#include "engine/application.h"
#include "engine/platform/paths.h"
#include "model/messages/battle_messages.h"
#include "standin/accounts/new_account.h"
#include "standin/core/realm.h"
#include "standin/standin.h"
#include "standin/tables/tables.h"
#include "tools/bench/child_process.h"
#include "tools/bench/data_folder.h"
#include "tools/driver/driver.h"

namespace bench {
namespace {

using namespace game;

double ResidentPages() {
    double size = 0;
    double resident = 0;
    std::ifstream{"/proc/self/statm"} >> size >> resident;
    return resident;
}

/// Sends a veteran into an easy battle with auto-repeat on.
void StartRepeating(standin::Realm& realm) {
    const auto& tables = standin::Tables::Get();
    static_cast<BigDataObject&>(ResourceConsts::Get()) = {tables.Opponents, tables.Quests, tables.Heroes,
                                                          tables.Equipment, tables.Cards,  tables.Costumes};
    Globals& globals = Globals::Get();
    const Shared<Player> account = standin::MakeVeteran(0);
    account->Stamina = 1000;
    account->Token = globals.Token = "benchmark";
    realm.Accounts.Add(account);

    const String host = "127.0.0.1";
    globals.NewsServerResult = Make<NewsServerResult>();
    globals.NewsServerResult->Servers.Add({0, "Local", true, host, host, host, host, realm.Battle.Port(),
                                           realm.Login.Port(), realm.Main.Port(), realm.Chat.Port()});
    globals.EnableParticles = true;
    globals.AutoRepeatBattle = true;
    globals.GameModel = Make<CreateGameModel>(CreateGameModel{.PlayerId = account->PlayerId, .BattleData = "1-4"});
    SceneLoader::LoadEndpoint(SceneEndpoint::Battle);
}

/// The stand-in runs in this process, so what it keeps counts too.
double BattleMemory() {
    const DataFolder data;
    standin::Standin servers{{.DataDir = data.Path / "standin", .Veteran = true, .BattlePace = 0}};
    Application application{{.DeploymentFile = servers.DeploymentFile(), .DataFolder = data.Path, .IsDriven = true}};
    Driver driver{application};
    InstallGame();
    StartRepeating(servers.Realm());

    double afterThird = 0;
    Handle<GameManager> finished;
    for (int battle = 1; battle <= 20; ++battle) {
        int frame = 0;
        const auto isOver = [&] {
            servers.Poll();
            if (frame++ % 30 == 0) application.Draw();
            const auto* manager = FindInWorld<GameManager>();
            return !finished && manager && manager->EndGamePanel->IsActive();
        };
        driver.WaitUntil(isOver, 300);
        finished = FindInWorld<GameManager>();
        if (battle == 3) afterThird = ResidentPages();
    }
    return ResidentPages() / afterThird;
}

/// The game in a process of its own, through every screen of the home scene and a battle.
double PeakMemory() {
    const ChildProcess bare{"probe-bare-window", {}};
    bare.ReadLine();

    const DataFolder data;
    const ChildProcess servers{"dunmarrow-standin", {"--data-dir", "standin", "--veteran"}, data.Path};
    servers.ReadLine();
    const ChildProcess game{"dunmarrow-drive",
                            {"--deployment", "standin/deployment.json", "--data-dir", "client", "--speed", "4"},
                            data.Path};
    std::ifstream tour{canonical(ShareFolder() / "content").parent_path() / "tools/driver/veteran_tour.txt"};
    if (!tour) throw std::runtime_error("the veteran's tour is missing");
    for (std::string command; std::getline(tour, command);) {
        game.WriteLine(command);
        const std::string answer = game.ReadLine();
        if (answer != R"({"ok":true})") throw std::runtime_error(fmt::format("{}: {}", command, answer));
    }
    return game.PeakKilobytes() / bare.PeakKilobytes();
}

}  // namespace

void AddMemoryFigures(Figures& figures) {
    figures.push_back({"battle-memory", 1.05, BattleMemory});
    figures.push_back({"peak-memory", 2.5, PeakMemory});
}

}  // namespace bench
