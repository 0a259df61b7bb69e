#pragma once

#include "core/prelude.h"
#include "model/messages/chat_messages.h"

namespace game {

class ConnectedManager;

/// The text in the colour of its channel.
RichText InChannelColor(const RichText& text, ChannelType channel);

/// A player's line in the chat window. A tap opens its card link, else its item link, else its sender.
class ChatLine : public Component, public PointerHandler {
public:
    void Show(const SendMessageModel& line, ConnectedManager& manager);

    Handle<Label> PlayerName, Message;
    Handle<Image> PlayerImage;
    WIRED(PlayerName, Message, PlayerImage)

    /// Runs before a tap opens anything.
    Action OnClick;

private:
    void OnPointerClick(const Press&) override;

    Handle<ConnectedManager> _manager{SetInCode};
    SendMessageModel _model;
    Shared<Card> _cardToView;
    Shared<Equipment> _equipToView;
};

/// One occupant of a channel.
class ChatPlayerObj : public Component, public PointerHandler {
public:
    void Show(const Shared<SimplePlayer>& player, ConnectedManager& manager);

    Handle<Image> Img;
    Handle<Label> Name;
    WIRED(Img, Name)

    /// Runs before a tap opens the player popup.
    Action OnClick;

private:
    void OnPointerClick(const Press&) override;

    Handle<ConnectedManager> _manager{SetInCode};
    Shared<SimplePlayer> _player;
};

/// The closed window's preview of the last line, which a tap puts away until the next.
class LineChatOnClickListener : public Component, public PointerHandler {
public:
    void ChangeText(const RichText& text);
    void Clear();

    Handle<Label> Text;
    Handle<Node> TextBacker;
    WIRED(Text, TextBacker)

private:
    void OnPointerClick(const Press&) override { Clear(); }
};

}  // namespace game
