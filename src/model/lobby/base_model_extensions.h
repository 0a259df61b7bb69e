/*
 * Serialises a message, sends the text to one peer or several, and gives the message back.
 */
#pragma once

#include <string>
#include <vector>

#include "model/transport/net_peer.h"

namespace model {

/// Sends a message to peers, and returns it.
struct BaseModelExtensions {
    template <class T>
    static T Send(T message, const TNetPeer& peer) {
        peer.Send(message.JsonSerialize());
        return message;
    }

    template <class T>
    static T SendToAll(T message, const std::vector<TNetPeer>& peers) {
        // Serialised once, before the loop, so all peers get the same text even if records change
        // later.
        const std::string text = message.JsonSerialize();
        for (const TNetPeer& peer : peers) peer.Send(text);
        return message;
    }
};

}  // namespace model
