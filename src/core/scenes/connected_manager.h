#pragma once

#include "core/net/reply_handlers.h"
#include "core/scenes/manager.h"

namespace game {

class CardFullPool;
class ChatManager;
class DialogAnimator;
class HelpPanel;
class NetworkPersistor;
class QuestNotificationPane;
class TutorialManager;

/// The tutorials; the player's record knows each by its name.
NAMED_ENUM(TutorialType, FirstBattle, FirstHero, FirstCardpack, FirstDeck, FirstQuest, ExplainStats, NextBattle,
           FirstHeroPurchase, FirstHunt, FirstCardFuse, FirstEquipFuse, FirstBattleEndGame);

/// What the home and battle managers share: they take over the loading scene's connection, hand each message to the
/// handler of its type, and save the player's progress through tutorials and cutscenes.
class ConnectedManager : public IManager {
public:
    IClientManager& NetClient() const override;
    void DialogActivation(bool isOn) override { MainCanvas->SetActive(!isOn); }

    /// A message that is malformed, unknown or refused is logged, and affects nothing else.
    void Receive(const Sender& peer, const std::string& text);
    void Receive(const Sender& peer, const BaseModel2& message);

    void OnNetworkReceive(const TNetPeer& peer, const std::string& data) override { Receive(peer, data); }
    void OnNetworkError(const std::string&) override;
    void OnNetworkReceiveUnconnected(const std::string&) override;
    void OnPeerConnected(const TNetPeer&) override {}
    void OnPeerDisconnected(const TNetPeer&, const std::string&) override;

    /// Each tells the server, and marks it in the client's copy.
    void SaveTutorial(TutorialType type);
    void SaveCutscene(const std::string& key);

    /// Who sent the last message.
    Sender FirstPeer;
    Handle<game::NetworkPersistor> NetworkPersistor{SetInCode};

    /// All that a dialogue hides.
    Handle<Node> MainCanvas;
    Handle<game::HelpPanel> HelpPanel;
    Handle<game::CardFullPool> CardFullPool;
    Handle<game::TutorialManager> TutorialManager;
    Handle<game::DialogAnimator> DialogAnimator;
    Handle<game::QuestNotificationPane> QuestNotificationPane;
    /// The scene's chat window.
    Handle<ChatManager> ChatPersistor;
    void WireFields(Wirer& wirer);

protected:
    /// Applies the display settings and finds the connection; with none, it asks for the start scene and stops.
    void OnCreate() override;
    /// From here on, the connection reports to this manager.
    void Listen();

private:
    /// Calls the handler's entry for this scene.
    virtual void Dispatch(IEventFactory& handler, const BaseModel2& message, const Sender& peer) = 0;

    std::map<ModelType, std::unique_ptr<IEventFactory>> _cache;
};

}  // namespace game
