/*
 * Measures what a crowded battle costs to draw, as a time relative to a fixed baseline and as a
 * number of draw calls. It starts the real application with local tables and replaces the network
 * factory, so the messages that set up the battle come out of a queue in this process. Setup goes
 * through the game's own handlers: the scene is loaded, the game created, a turn started and the
 * units spawned, with waits where a step depends on the one before. Both figures then strike first
 * and measure while the effects are showing.
 */
#include "tools/bench/battle_figures.h"

#include <GLES3/gl3.h>

#include <array>
#include <deque>
#include <limits>

#include "app/game.h"
#include "battle/effects/hero_particle_manager.h"
#include "battle/effects/hero_particle_manager_v2.h"
#include "battle/game_manager.h"
#include "battle/units/base_hero.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/state/resource_consts.h"
#include "engine/application.h"
#include "engine/platform/window.h"
#include "engine/render/gl/gl.h"
#include "model/messages/battle_messages.h"
#include "model/records/simple_player.h"
#include "standin/accounts/new_account.h"
#include "standin/tables/tables.h"
#include "tools/bench/data_folder.h"
#include "tools/driver/driver.h"

namespace bench {
namespace {

using namespace game;

constexpr int UnitCount = 16;
// The first eight fight on the left and the rest on the right. Each must be in the hero table,
// since the lookup is dereferenced.
constexpr std::array<int32_t, UnitCount> UnitIds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 34, 59};
/// Fireball, Ice Age, Electrocute and Volley.
constexpr std::array<int32_t, 4> AttackCards{4, 23, 32, 52};
/// Stun, Corrupt, Sleep and Fear, which last.
constexpr std::array<int32_t, 4> StatusCards{7, 18, 24, 27};

/// A connection on which the benchmark speaks for the server.
class Line : public NetClientFactory {
public:
    // Only queues the message as JSON. It reaches the game when the battle client polls, so the
    // application has to run before anything changes.
    template <class Model>
    void Say(const Model& message) {
        _pending.push_back(message.JsonSerialize());
    }

private:
    // Reports success for whatever the game sends and drops it, so the game carries on as if a
    // server had listened.
    struct Deaf : IPeerConnection {
        bool Send(int32_t, std::string_view, DeliveryMethod) override { return true; }
        bool Disconnect(int32_t) override { return true; }
    };

    struct Client : IClientManager {
        Client(Line* line, IEventListener& listener) : Source(line), Listener(listener) {}

        TNetPeer FirstPeer() override { return {ServerType::UdplinkServer, Peer, 1, 0}; }
        void Disconnect() override {}
        // Hands over one message per poll, in the order they were said. The message leaves the
        // queue before the listener runs, so a listener that causes another poll would not get it
        // twice.
        void PollEvents() override {
            if (!Source || Source->_pending.empty()) return;
            const std::string text = std::move(Source->_pending.front());
            Source->_pending.pop_front();
            Listener.OnNetworkReceive(FirstPeer(), text);
        }

        Line* Source;
        IEventListener& Listener;
        std::shared_ptr<Deaf> Peer = std::make_shared<Deaf>();
    };

    std::unique_ptr<IClientManager> Build(ClientServerType type, IEventListener& listener) override {
        // Just the battle connection is fed from the queue. Clients of other types get no source
        // and stay silent, or they would take messages meant for the battle.
        return std::make_unique<Client>(type == ClientServerType::Battle ? this : nullptr, listener);
    }

    std::deque<std::string> _pending;
};

Shared<Card> CardOf(int32_t identifier) {
    // A copy, so that setting the element id leaves the table's record alone.
    auto card = Make<Card>(*ResourceConsts::FindCard(identifier));
    card->ElementId = identifier;
    return card;
}

/// The real battle scene with its interface and a hand of cards. Every unit wears a status, and some an attack's
/// effect.
class CrowdedBattle {
public:
    CrowdedBattle() : _application({.DeploymentFile = _data.Deployment(), .DataFolder = _data.Path, .IsDriven = true}) {
        InstallGame();
        Globals::Get().EnableParticles = true;
        const auto& tables = standin::Tables::Get();
        // Assigns only the `BigDataObject` part of the constants. It has to come before `Open`,
        // which looks up heroes and cards.
        static_cast<BigDataObject&>(ResourceConsts::Get()) = {tables.Opponents, tables.Quests, tables.Heroes,
                                                              tables.Equipment, tables.Cards,  tables.Costumes};
        Open(static_cast<Line&>(World::Provide<NetClientFactory>(std::make_unique<Line>())));
        // Cards go by blocks of four and statuses by place within the block, so every block wears
        // all four statuses. Unit 5, for example, gets card 23 and status 18.
        for (size_t i = 0; i < Units().size(); ++i) {
            Units()[i]->ActiveCards = {CardOf(AttackCards[i / 4])};
            HeroParticleManagerV2::StatusParticleActivate(*Units()[i], *CardOf(StatusCards[i % 4]));
        }
        // The first frames build the land, the shaders and the sprites.
        Strike();
        for (int frame = 0; frame < 20; ++frame) RunFrame();
        if (!_driver.Errors().empty()) throw std::runtime_error(_driver.Errors().front());
    }

    /// Starts four attacks, and runs until their effects are at their height.
    void Strike() {
        // Runs before the new attacks, so successive strikes lie more than three seconds apart and
        // their effects do not pile up from round to round.
        _driver.Run(3.1f);
        // In each block of four the first unit attacks the second, which also shows a slash, and
        // the third is healed. The fourth has its status alone. The number of units must be a
        // multiple of four, or the offsets would run past the end.
        for (size_t i = 0; i < Units().size(); i += 4) {
            HeroParticleManagerV2::AttackParticle(*Units()[i], *Units()[i + 1], true);
            Units()[i + 1]->HeroParticleManager->TakeAttack(AttackType::Slash, nullptr);
            Units()[i + 2]->HeroParticleManager->TakeHeal(nullptr);
        }
        _driver.Run(0.25f);
    }

    void RunFrame() {
        _application.Step(1 / 60.0f);
        _application.Draw();
        // Waits until the graphics work is done. Otherwise the timer would see little more than
        // the time to issue the commands.
        glFinish();
    }

private:
    static std::vector<Handle<BaseHero>>& Units() { return FindInWorld<GameManager>()->Heroes; }

    void Open(Line& server) {
        const Shared<Player> account = standin::MakeVeteran(0);
        const String ids[]{account->PlayerId, "enemy"};
        const SimplePlayer own{.PlayerId = ids[0], .Health = 200, .PlayerName = "Rowan", .PlayerModel = 2};
        const SimplePlayer enemy{
            .PlayerId = ids[1], .Health = 200, .PlayerName = "Warlord", .PlayerModel = 8, .X = 14, .Team = Team::Right};
        List<Shared<Card>> hand;
        for (int32_t card = 1; card <= 5; ++card) hand.Add(CardOf(card));

        Globals::Get().GameModel = Make<CreateGameModel>(
            CreateGameModel{.PlayerId = account->PlayerId, .Mode = BattleMode::Story, .BattleData = "1-4"});
        SceneLoader::LoadEndpoint(SceneEndpoint::Battle);
        server.Say(GameCreatedModel{.GameId = 1,
                                    .Players = {Make<SimplePlayer>(own), Make<SimplePlayer>(enemy)},
                                    .Hand = hand,
                                    .Player = account});
        // The turn and the units are announced only once the manager and its floor exist.
        _driver.WaitUntil([] { return FindInWorld<GameManager>() && FindInWorld<GameManager>()->Floor; });
        server.Say(StartTurnModel{.PlayerId = account->PlayerId, .Hand = hand, .Turn = 1});

        for (int i = 0; i < UnitCount; ++i) {
            const auto hero = Make<Hero>(*ResourceConsts::FindHero(UnitIds[i]));
            const int side = i < UnitCount / 2 ? 0 : 1;
            hero->ElementId = i + 1;
            hero->Team = static_cast<Team>(side);
            hero->PlayerId = ids[side];
            hero->Stats = Make<CharacterStatModel>(*hero->BaseStats);
            hero->Stats->Health = hero->Stats->BaseHealth = 100;
            // Across, the left side gets 1 to 6 and the right side 7 to 13, while the row
            // alternates. Units 5 and 6 both come to 5 across, but in rows 1 and 0, so no two
            // share a place.
            server.Say(SpawnHeroModel{.PlayerId = ids[side], .Hero = hero, .X = 1 + i * 4 / 5, .Y = i % 2});
        }
        _driver.WaitUntil([] { return Units().size() == UnitCount; });
    }

    // The order matters: the application is built from the data folder and the driver from the
    // application, and they are destroyed the other way round.
    DataFolder _data;
    Application _application;
    Driver _driver{_application};
};

/// The baseline: four translucent layers of one colour over the whole window.
class Layers {
public:
    void Draw() const {
        World::Get<Window>().BeginFrame().Clear(Color::Black);
        // The battle may leave these tests on. All four layers lie at the same depth, so a depth
        // test could reject the later ones and make the baseline cheaper.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        _program.Use();
        for (int layer = 0; layer < 4; ++layer) _triangle.Draw(0, 3);
        glFinish();
    }

private:
    gl::Program _program{
        "void main() { gl_Position = vec4(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1, 0, 1); }",
        "out vec4 color; void main() { color = vec4(0.2, 0.4, 0.6, 0.5); }"};
    gl::VertexArray _triangle;
};

double BattleFrame() {
    CrowdedBattle battle;
    // Built after the battle, whose application provides the window and the graphics context that
    // the program needs.
    const Layers layers;
    // In turns, so that a busy spell of the machine falls on both.
    double frame = std::numeric_limits<double>::max();
    double baseline = frame;
    for (int round = 0; round < 12; ++round) {
        battle.Strike();
        // The lowest time of all rounds is kept, since disturbances can only add to it. Dividing
        // by the baseline takes out much of the machine's own speed.
        frame = std::min(frame, BestSeconds(8, [&] { battle.RunFrame(); }));
        baseline = std::min(baseline, BestSeconds(8, [&] { layers.Draw(); }));
    }
    return frame / baseline;
}

double BattleDraws() {
    CrowdedBattle battle;
    battle.Strike();
    // The counter keeps running, so the frame's share is the difference.
    const uint64_t before = gl::DrawCallCount();
    battle.RunFrame();
    return static_cast<double>(gl::DrawCallCount() - before);
}

}  // namespace

void AddBattleFigures(Figures& figures) {
    figures.push_back({"battle-frame", 5, BattleFrame});
    figures.push_back({"battle-draws", 150, BattleDraws});
}

}  // namespace bench
