/*
 * Formats the input in both chat variants against the tables' heroes, equipment and cards. Results
 * are thrown away, because only an exception or a crash matters, but the spans are still read so
 * that their code runs too.
 */
#include "core/state/resource_consts.h"
#include "social/chat/chat_markup.h"
#include "standin/tables/tables.h"
#include "tests/fuzz/targets/targets.h"

namespace fuzz {

void ChatLine(std::string_view input) {
    using namespace game;
    const auto& source = standin::Tables::Get();
    const BigDataObject tables{.HeroList = source.Heroes, .EquipList = source.Equipment, .CardList = source.Cards};
    for (const ChatVariant variant : {ChatVariant::Line, ChatVariant::Plain}) {
        const FormattedChat line = FormatChat(input, tables, variant);
        line.Text.Spans();
        // What the item viewer asks of a linked item.
        if (line.EquipToView) DeepClone(line.EquipToView)->GetCheatCode();
    }
}

}  // namespace fuzz
