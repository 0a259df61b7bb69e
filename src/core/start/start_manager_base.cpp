/*
 * Holds the login connection and watches over it for both start screens. Connect opens the client
 * through the subclass and starts a silence timer, and OnFrame polls the client from then on.
 * Incoming text goes to NetworkReceiveEvent, while errors, disconnects and silence meet in Fail,
 * which marks the connection as lost and lets the subclass show the fault.
 */
#include "core/start/start_manager_base.h"

#include "core/start/sign_in/network_receive_event.h"
#include "core/translation/translate.h"
#include "engine/platform/device.h"

namespace game {
namespace {

// Shared by the loading overlay and the silence timer, which run independently of each other.
constexpr float TimeoutSeconds = 60;

}  // namespace

IClientManager& StartManagerBase::NetClient() const {
    if (!_netClient) throw std::logic_error("the start scene has not connected yet");
    return *_netClient;
}

void StartManagerBase::DialogActivation(bool) {
    throw std::logic_error("dialogues are not implemented in the start scene");
}

void StartManagerBase::SetLoadingScreen(bool show) {
    if (!show) return LoadingScreen->Close();
    // This time-out only informs the player; unlike the silence timer it does not mark the
    // connection as lost.
    LoadingScreen->Show(TimeoutSeconds, [this] {
        // A dialog with a way on, such as back to the servers, must not give way to one that only closes.
        if (AnnouncementPanel->OffersChoice()) return;
        AnnouncementPanel->Show(Translate::String("It appears the internet connection has timed out."));
    });
}

void StartManagerBase::OnPlayButtonClicked(const TNetPeer& peer) {
    UiFlow.SendLogin(peer);
}

std::string StartManagerBase::GuestAuth() const {
    return World::Get<Device>().UniqueIdentifier();
}

void StartManagerBase::Connect() {
    // The new client is made before the assignment destroys the old one, so both exist for a
    // moment.
    _netClient = OpenConnection();
    _isConnectionLost = false;
    AwaitServer();
}

void StartManagerBase::AwaitServer() {
    // Stops the earlier timer first, so that only the latest wait can report silence.
    StopAwaitingServer();
    _silence = Invoke(TimeoutSeconds, [this] { OnNetworkError("No answer"); });
}

void StartManagerBase::OnFrame() {
    UiFlow.Update();
    // There is no client until the first Connect, which may come many frames after the scene has
    // started.
    if (_netClient) _netClient->PollEvents();
}

void StartManagerBase::OnNetworkReceive(const TNetPeer& peer, const std::string& text) {
    Guarded("login message", [&] { NetworkReceiveEvent::Construct(peer, text, *this); });
}

void StartManagerBase::OnNetworkError(const std::string& text) {
    Fail(ConnectionFault::NetworkError, text);
}

void StartManagerBase::OnNetworkReceiveUnconnected(const std::string&) {
    Fail(ConnectionFault::ReceiveUnconnected);
}

void StartManagerBase::OnPeerDisconnected(const TNetPeer&, const std::string&) {
    Fail(ConnectionFault::PeerDisconnected);
}

void StartManagerBase::Fail(ConnectionFault fault, const std::string& detail) {
    // From here on a tap on a sign-in button connects again instead of sending to the dead peer,
    // until Connect clears the flag.
    _isConnectionLost = true;
    StopAwaitingServer();
    ShowFault(fault, detail);
}

}  // namespace game
