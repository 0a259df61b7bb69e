/*
 * Builds damaged JSON texts of one message class. The class's blank text is cut into members, each
 * null member gets the first sample value that the class gives back unchanged, and plain zeros and
 * falses become 1 and true. Then one member at a time is replaced, dropped or hollowed out, and
 * the members are joined again. All of this works on raw text, so a damaged value need not suit
 * its field.
 */
#include "tests/fuzz/message_samples.h"

#include "core/prelude.h"
#include "model/messages/lobby_messages.h"
#include "model/records/experience_report.h"
#include "model/records/guild.h"
#include "model/records/rankings.h"
#include "model/records/simple_player.h"
#include "model/records/social.h"

namespace game {
namespace {

/// A key with its quotes, and a value's text.
using Members = std::vector<std::pair<std::string, std::string>>;

/// Cuts an object that our own writer made.
Members MembersOf(std::string_view object) {
    Members members;
    int depth = 0;
    bool isInText = false;
    // Starts at 1 to pass the opening brace. The closing brace takes depth to -1, which ends the
    // last member just as a comma at depth 0 does. In {"a":1,"b":[2,3]} the comma between 2 and 3
    // is at depth 1 and cuts nothing.
    for (size_t i = 1, start = 1; i < object.size(); ++i) {
        const char c = object[i];
        if (c == '"') isInText = !isInText;
        // Skipping the character after a backslash keeps an escaped quote from ending the text
        // early.
        if (c == '\\') ++i;
        if (isInText) continue;
        depth += (c == '{' || c == '[') - (c == '}' || c == ']');
        if (depth < 0 || (depth == 0 && c == ',')) {
            const std::string_view member = object.substr(start, i - start);
            const size_t colon = member.find(':');
            // The first colon ends the key. An empty object has none and so yields no members.
            if (colon != member.npos) members.emplace_back(member.substr(0, colon), member.substr(colon + 1));
            start = i + 1;
        }
    }
    return members;
}

/// The object with one member's value replaced, or left out if the new value is empty.
std::string With(const Members& members, size_t index, std::string_view value) {
    std::string text;
    for (size_t i = 0; i < members.size(); ++i) {
        const std::string_view shown = i == index ? value : members[i].second;
        // Every member brings a comma in front, and the first comma is erased at the end.
        if (!shown.empty()) text += fmt::format(",{}:{}", members[i].first, shown);
    }
    return "{" + text.erase(0, 1) + "}";
}

/// A value of every type that a message's field can have.
std::vector<std::string> SampleValues(const Player& player) {
    // The player must own at least one hero, mail, card, piece of equipment and deck, and the
    // first mail must hold a reward.
    const auto hero = player.HeroCollection.front();
    const auto quest = player.MailList.front();
    const std::vector<std::string> singles{ToJson(player.PlayerId),
                                           ToJson(DeepClone(player)),
                                           ToJson(DeepClone(hero)),
                                           ToJson(player.CardCollection.front()),
                                           ToJson(DeepClone(player.EquipmentCollection.front())),
                                           ToJson(quest),
                                           ToJson(quest->RewardPool.front()),
                                           ToJson(player.Decks.front()),
                                           ToJson(player.GetSimple()),
                                           ToJson(Costume{}),
                                           ToJson(Guild{}),
                                           ToJson(Social{}),
                                           ToJson(HeroInn{}),
                                           ToJson(Leaderboard{}),
                                           ToJson(PlayerViewer{}),
                                           ToJson(ArenaRecord{}),
                                           ToJson(WorldBossRecord{}),
                                           ToJson(SimpleHeroStats{}),
                                           ToJson(Stat{}),
                                           ToJson(GameEndElementExperienceObject{}),
                                           ToJson(MultiplayerLobbyModel{}),
                                           "1",
                                           R"({"Gold":1})"};
    std::vector<std::string> values;
    // Each sample is followed by a list of just that sample, so that list fields find a match too.
    for (const std::string& single : singles) values.insert(values.end(), {single, "[" + single + "]"});
    return values;
}

/// A field has the type of the sample that it gives back unchanged.
bool Fits(const MessageClass& kind, const std::string& key, const std::string& sample) {
    const std::string member = key + ":" + sample;
    try {
        // The comparison is by text: a field that drops, changes or rejects the sample does not
        // fit.
        return kind.Rewrite("{" + member + "}").find(member) != std::string::npos;
    } catch (const std::exception&) {
        return false;
    }
}

Members FilledMessage(const MessageClass& kind, const Player& player) {
    const std::vector<std::string> samples = SampleValues(player);
    Members members = MembersOf(kind.NewText());
    for (auto& member : members) {
        if (member.second == "false") member.second = "true";
        // ModelType keeps even a zero, because the reader picks the message class by it.
        if (member.second == "0" && member.first != "\"ModelType\"") member.second = "1";
        if (member.second != "null") continue;
        const auto sample = std::ranges::find_if(samples, [&](auto& each) { return Fits(kind, member.first, each); });
        // Where no sample fits, the member stays null. Where several do, the earliest in
        // SampleValues wins.
        if (sample != samples.end()) member.second = *sample;
    }
    return members;
}

}  // namespace

std::vector<std::string> DamagedMessages(const MessageClass& kind, const Player& player) {
    const Members members = FilledMessage(kind, player);
    // An index past the last member matches nothing, so the first text is the filled message,
    // undamaged.
    std::vector<std::string> texts{With(members, members.size(), ""), kind.NewText()};
    for (size_t i = 0; i < members.size(); ++i) {
        const std::string& value = members[i].second;
        const bool isList = value.starts_with('[');
        // The empty text drops the member. A list is swapped for a number and for a list of null,
        // anything else for a list and for the lowest 32-bit integer.
        for (const char* damage : {"null", "", isList ? "7" : "[7]", isList ? "[null]" : "-2147483648"}) {
            texts.push_back(With(members, i, damage));
        }
        // Without its brackets, a list of one record reads like the record itself. An empty list
        // leaves an empty text and so no inner members.
        const std::string record = isList ? value.substr(1, value.size() - 2) : value;
        const Members inner = record.starts_with('{') ? MembersOf(record) : Members{};
        for (size_t j = 0; j < inner.size(); ++j) {
            // Only inner members that are themselves records or lists are set to null; numbers and
            // texts are passed over.
            if (inner[j].second.find_first_of("{[") != 0) continue;
            const std::string hollow = With(inner, j, "null");
            texts.push_back(With(members, i, isList ? "[" + hollow + "]" : hollow));
        }
    }
    return texts;
}

}  // namespace game
