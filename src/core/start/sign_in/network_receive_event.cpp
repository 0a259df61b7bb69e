/*
 * Takes the start scene from a new connection to the home screen, one server message at a time.
 * The connection message is answered with the client's versions; the reply either demands a new
 * client, announces new tables or goes straight to the ready check. Tables gather in
 * `manager.ReceivedTables` across calls until the set is complete, and then the ready check
 * follows too. A successful login stores the token and leaves for the main scene.
 */
#include "core/start/sign_in/network_receive_event.h"

#include "core/scenes/scene_loader.h"
#include "core/start/start_manager_base.h"
#include "core/state/globals.h"
#include "core/translation/translate.h"
#include "model/messages/model_type.h"
#include "model/messages/session_messages.h"

namespace game {
namespace {

void OnLogin(const LoginModels::LoginModel& reply, StartManagerBase& manager) {
    // The update flag is tested before success, so an outdated client is told to update and does
    // not get the general sign-in error.
    if (reply.Update) return manager.UiFlow.ClientNeedsUpdate();
    if (!reply.Success) return manager.UiFlow.Fail(Translate::String("Server could not Authenticate"));
    Globals::Get().Token = reply.Token;
    SceneLoader::LoadEndpoint(SceneEndpoint::Main);
}

void OnConnectionState(const TNetPeer& peer, StartManagerBase& manager) {
    manager.AwaitServer();
    manager.ServerStatusText->SetCaption("Status: Checking for updates");
    manager.OnCheckingVersion();
    Send(VersionCheckModel{.ClientBuildVersionCode = Globals::VersionCode,
                           .ClientBigDataVersion = ResourceConsts::GetBigData()},
         peer);
}

void OnVersionCheck(const VersionCheckModel& reply, const TNetPeer& peer, StartManagerBase& manager) {
    manager.OnVersionChecked(reply);
    if (reply.IsUpdateClient) return manager.UiFlow.ClientNeedsUpdate();
    // The ready check is put off here; `take` runs it once the tables are in.
    if (reply.IsUpdateBigData) return manager.AwaitServer();
    manager.UiFlow.ReadyCheck(peer);
}

}  // namespace

void NetworkReceiveEvent::Construct(const TNetPeer& peer, const std::string& text, StartManagerBase& manager) {
    const BaseModel2 message = BaseModel2::GetBaseObjectFromString(text);
    BigDataObject& tables = manager.ReceivedTables;
    // Stores one table and the version that came with it, so the last message to arrive sets the
    // version. While `IsSet` is false it goes back to waiting; the message that completes the set
    // publishes all tables and only then starts the ready check.
    const auto take = [&](std::string_view name, auto& list, const auto& table) {
        list = table.List;
        tables.Version = table.Version;
        manager.OnTableReceived(name);
        if (!tables.IsSet()) return manager.AwaitServer();
        ResourceConsts::SetBigData(tables);
        manager.UiFlow.ReadyCheck(peer);
    };

    switch (message.ModelType) {
        case ModelType::Login: return OnLogin(message.GetJsonObject<LoginModels::LoginModel>(), manager);
        case ModelType::ConnectionState: return OnConnectionState(peer, manager);
        case ModelType::VersionCheck: return OnVersionCheck(message.GetJsonObject<VersionCheckModel>(), peer, manager);
        case ModelType::BigDataCard: return take("card", tables.CardList, message.GetJsonObject<BigDataCardModel>());
        case ModelType::BigDataEquip:
            return take("equip", tables.EquipList, message.GetJsonObject<BigDataEquipModel>());
        case ModelType::BigDataNpc: return take("npc", tables.NpcList, message.GetJsonObject<BigDataNpcModel>());
        case ModelType::BigDataQuest:
            return take("quest", tables.QuestList, message.GetJsonObject<BigDataQuestModel>());
        case ModelType::BigDataHero: {
            const auto heroes = message.GetJsonObject<BigDataHeroModel>();
            // This message carries two lists. The costumes must be stored before `take`, which may
            // publish the tables straight away.
            tables.CostumeList = heroes.CostumeList;
            return take("hero", tables.HeroList, heroes);
        }
        default: return;
    }
}

}  // namespace game
