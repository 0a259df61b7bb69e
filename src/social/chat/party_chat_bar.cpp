/*
 * Opens the party's tab from the lobby's own button and copies each new preview text into its
 * line, which is emptied whenever the bar is enabled.
 */
#include "social/chat/party_chat_bar.h"

#include "social/chat/chat_line.h"
#include "social/chat/chat_manager.h"

namespace game {

void PartyChatBar::WireFields(Wirer& wirer) {
    WIRE(Chat, PartyChatBtn, OneLineTextBox);
}

void PartyChatBar::OnCreate() {
    PartyChatBtn->SetAction(*this, [this] { Chat->ShowChatBox(ChannelType::Party); });
    Chat->OnPreview.Add(*this, [this](const RichText& text) { OneLineTextBox->ChangeText(text); });
}

void PartyChatBar::OnEnable() {
    OneLineTextBox->Clear();
}

}  // namespace game
