#include "core/scenes/scene_loader.h"

#include "core/net/network_persistor.h"
#include "core/state/globals.h"
#include "core/translation/translate.h"
#include "engine/platform/memory.h"
#include "engine/render/atlas.h"
#include "engine/scene/scenes.h"

namespace game {
namespace {

constexpr int StartSceneIndex = 0;
constexpr int IntroSceneIndex = 1;
/// A server that accepts the connection and then says nothing would otherwise hold the player here for good.
constexpr float SilenceTimeout = 60;

constexpr std::array LoadingTips{
    "A hero using a magic attack will be unaffected by attack speed.",
    "Be careful of bleeds! Heroes that have the bleed status effect heal half as much as normal.",
    "Corrupt heroes cannot have cards used on them!",
    "Don't hit a sleeping target, lest they wake up!",
    "Heroes can only have one of each type of card used on them.",
    "Summons, like walls, cannot have cards used on them - but they can be hit with party buffs!",
    "Frozen heroes cannot move, but can still attack.",
    "Hero cards can only be used on the hero they were made for",
    "Don't forget to upgrade your hero's equipment!",
    "Each equipment set bonus can only be applied once, so choose carefully!",
    "Is your hero poisoned? Tough luck! Posions cannot be cleansed!",
    "Pay attention to your heroes skills, some of them are pretty interesting.",
    "Gem Inscription is expensive, but the bonuses are worth it!"};

/// Carries the target from one scene into the loading scene.
struct Destination : Service {
    SceneEndpoint Endpoint = SceneEndpoint::Start;
};

template <class Items>
const auto& AnyOf(const Items& items) {
    return items.at(static_cast<size_t>(RandomRange(0, static_cast<int>(items.size()))));
}

}  // namespace

void SceneLoader::LoadEndpoint(SceneEndpoint endpoint) {
    World::Get<Destination>().Endpoint = endpoint;
    World::Current().TimeScale = 1;
    if (auto* persistor = FindInWorld<game::NetworkPersistor>()) persistor->DestroyNode();
    const bool leavesBattle = endpoint == SceneEndpoint::Main || endpoint == SceneEndpoint::Start;
    if (leavesBattle && Globals::Get().AutoRepeatBattle) Globals::Get().EndAutoRepeatRun();
    auto& scenes = World::Get<Scenes>();
    switch (endpoint) {
        case SceneEndpoint::Start: scenes.Load(StartSceneIndex); break;
        case SceneEndpoint::Intro: scenes.Load(IntroSceneIndex); break;
        default: scenes.Load("LoadingScene");
    }
}

SceneEndpoint SceneLoader::Endpoint() {
    return World::Get<Destination>().Endpoint;
}

void SceneLoader::WireFields(Wirer& wirer) {
    WIRE(NetworkPersistor, Background, ProgressBar, AnnouncementPanel, LoadingTip);
}

void SceneLoader::OnCreate() {
    World::Current().TargetFrameRate = 20;
    World::Current().TimeScale = 1;
    Instantiate(AnyOf(Backgrounds), *Background);
    LoadingTip->SetRichText(Translate::Rich(Markup::Trusted(AnyOf(LoadingTips))));
}

void SceneLoader::OnStart() {
    // The last scene has just gone; without this, a run of battles keeps the holes that each leaves in the heap. Its
    // pictures and glyphs would otherwise stay on the atlas, so that the next scene needs a page more.
    World::Get<Atlas>().Clear();
    ReleaseFreeMemory();
    _loading = StartRoutine(Load());
    Invoke(SilenceTimeout, [this] {
        if (_loading.IsRunning()) Fail(ConnectionFault::NetworkError);
    });
    if (Endpoint() == SceneEndpoint::Main) NetworkPersistor->InitMainScreen();
    if (Endpoint() == SceneEndpoint::Battle) NetworkPersistor->InitBattle();
    if (Endpoint() == SceneEndpoint::Intro) NetworkPersistor->Offline = NetworkPersistor->IsReady = true;
}

Routine SceneLoader::Load() {
    // The bar never looks full: the scene still has to build itself once it is loaded.
    constexpr float loadedMaximum = 1.2f;
    ProgressBar->SetFill(0);
    while (!NetworkPersistor->IsReady) {
        ProgressBar->SetFill(ProgressBar->Fill() + 0.005f);
        co_await NextFrame();
    }
    const char* key = "LoadingScene";
    if (Endpoint() == SceneEndpoint::Battle) key = "BattleScene";
    if (Endpoint() == SceneEndpoint::Main) key = "MainScene";
    _nextScene = World::Get<Scenes>().LoadAsync(key);
    while (!_nextScene->IsDone) {
        ProgressBar->SetFill(_nextScene->Progress / loadedMaximum);
        co_await NextFrame();
    }
}

void SceneLoader::Stop() {
    _loading.Stop();
    // The next scene would start on a connection that is already lost, and never hear of it.
    if (_nextScene) World::Get<Scenes>().Cancel(*_nextScene);
}

void SceneLoader::Fail(ConnectionFault fault) {
    Stop();
    ShowConnectionDialog(*AnnouncementPanel, fault);
}

}  // namespace game
