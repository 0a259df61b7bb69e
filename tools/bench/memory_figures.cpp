#include "tools/bench/memory_figures.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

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

/// The most that each process has cost, read from all of them at the same moments: on a thread of its own every few
/// milliseconds, more often than the driven game steps its frames, and whenever asked.
class PeakSampler {
public:
    explicit PeakSampler(std::vector<const ChildProcess*> processes)
        : _processes(std::move(processes)), _peaks(_processes.size()) {
        Sample();
        _thread = std::jthread{[this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds{2});
                // A process that has ended is reported by the next sample that is asked for.
                try {
                    Sample();
                } catch (const std::runtime_error&) {
                    return;
                }
            }
        }};
    }

    /// Throws if a process has ended.
    void Sample() {
        const std::lock_guard lock{_mutex};
        for (size_t i = 0; i < _processes.size(); ++i) {
            _peaks[i] = std::max(_peaks[i], _processes[i]->ProportionalKilobytes());
        }
    }

    /// In the processes' order.
    std::vector<double> Peaks() {
        _thread.request_stop();
        _thread.join();
        Sample();
        return _peaks;
    }

private:
    std::vector<const ChildProcess*> _processes;
    std::vector<double> _peaks;
    std::mutex _mutex;
    std::jthread _thread;
};

struct TourPeaks {
    double Proportional = 0;
    double Resident = 0;
};

/// The game in a process of its own, through every screen of the home scene and a battle, against the least that opens
/// a window and draws in it. Both are ratios of the game's peak to the bare window's; one tour gives both.
const TourPeaks& TourMemory() {
    static const TourPeaks peaks = [] {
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
        std::optional<PeakSampler> sampler;
        for (std::string command; std::getline(tour, command);) {
            game.WriteLine(command);
            const std::string answer = game.ReadLine();
            if (answer != R"({"ok":true})") throw std::runtime_error(fmt::format("{}: {}", command, answer));
            // A picture is the one frame that the driven game draws, and it has been drawn when the answer comes. From
            // the first on, both processes have the graphics driver loaded and share its pages alike.
            if (!sampler && command.starts_with("shot "))
                sampler.emplace(std::vector<const ChildProcess*>{&game, &bare});
            if (sampler) sampler->Sample();
        }
        if (!sampler) throw std::runtime_error("the veteran's tour takes no picture");
        const std::vector<double> proportional = sampler->Peaks();
        return TourPeaks{proportional[0] / proportional[1], game.PeakKilobytes() / bare.PeakKilobytes()};
    }();
    return peaks;
}

}  // namespace

void AddMemoryFigures(Figures& figures) {
    figures.push_back({"battle-memory", 1.05, BattleMemory});
    figures.push_back({"peak-memory", 3.3, [] { return TourMemory().Proportional; }});
    figures.push_back({"peak-rss", 2.5, [] { return TourMemory().Resident; }});
}

}  // namespace bench
