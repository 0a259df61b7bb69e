#pragma once

#include "core/prelude.h"

namespace game {

struct BigDataObject;

/// A player's line names an item with its level; notices, the battle log and the preview leave that out.
enum class ChatVariant { Line, Plain };

/// A message as it is drawn, with copies of the last card and the last item that it links.
struct FormattedChat {
    RichText Text;
    Shared<model::Card> CardToView;
    Shared<Equipment> EquipToView;
};

/// Interprets the tags `Card`, `Equipment`, `Hero`, `Player`, `Dmg` and `Heal`. Everything else, and any such tag that
/// is malformed or names what the tables lack, stays as it was written. It accepts any text and changes nothing.
FormattedChat FormatChat(std::string_view message, const BigDataObject& tables, ChatVariant variant);

}  // namespace game
