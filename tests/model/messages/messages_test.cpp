/*
 * Checks the game's messages against the table of their classes and against exact text. The first
 * two tests go through the whole table, so a new message is covered as soon as it is entered
 * there. The others fix the text of chosen messages and show how a header keeps its text until a
 * caller asks for a certain class.
 */
#include "model/messages/messages.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "model/messages/message_table.h"
#include "model/messages/model_type.h"
#include "model/records/player.h"
#include "model/transport/net_peer.h"

namespace model {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// The numbers that no message may take.
const std::vector<int> Reserved{3, 99, 100, 101, 102, 103};

TEST(Messages, EveryClassCarriesItsNumberAndReadsItsOwnText) {
    // Each number but the reserved ones has a class, and only the two servers' sign-ins share theirs.
    std::map<ModelType, int> classesOfType;
    for (const MessageClass& entry : MessageClasses()) ++classesOfType[entry.Type];
    ASSERT_EQ(classesOfType.size(), EnumValues<ModelType>().size() - Reserved.size());
    // One class more than there are numbers, because Login is counted once as a number but has two
    // classes.
    ASSERT_EQ(MessageClasses().size(), classesOfType.size() + 1);
    EXPECT_EQ(classesOfType[ModelType::Login], 2);
    for (const MessageClass& entry : MessageClasses()) {
        SCOPED_TRACE(entry.Name);
        const std::string text = entry.NewText();
        // The one message that writes a field ahead of its number; each other text has to begin
        // with "ModelType".
        const char* before = entry.Type == ModelType::MultiplayerLobbyChangePlayer ? R"("Heroes":null,)" : "";
        EXPECT_THAT(text, StartsWith(fmt::format(R"({{{}"ModelType":{})", before, static_cast<int>(entry.Type))));
        EXPECT_THAT(std::string(entry.Name), EndsWith(EnumName(entry.Type) + "Model"));
        // Reading the text and writing it again must change nothing.
        EXPECT_EQ(entry.Rewrite(text), text);
    }
}

TEST(Messages, OnlyTheReservedNumbersHaveNoClass) {
    std::vector<int> reserved;
    for (const ModelType type : EnumValues<ModelType>())
        if (!FindMessageClass(type)) reserved.push_back(static_cast<int>(type));
    // The order counts too: the numbers are gathered in the order of the enum, so the list above
    // must follow it.
    EXPECT_EQ(reserved, Reserved);
}

TEST(Messages, AreWrittenToTheByte) {
    EXPECT_EQ(LevelUpModel().JsonSerialize(), R"({"ModelType":26})");
    EXPECT_EQ(IdleModels::LoginModel{.LoginId = "t"}.JsonSerialize(), R"({"ModelType":5,"LoginId":"t"})");
    // An unset object is written as null, while this unset text is written as an empty string.
    EXPECT_THAT(GameEndModel().JsonSerialize(), HasSubstr(R"("Player":null,"NextBattle":"",)"));

    // The peer is set, yet no key for it appears in the text. The nested lobby writes a number of
    // its own, 35.
    const CreateGameModel request{.Mode = BattleMode::Duel,
                                  .BattleData = "200-1",
                                  .NetPeer = Make<TNetPeer>(),
                                  .Lobby = Make<MultiplayerLobbyModel>()};
    EXPECT_EQ(request.JsonSerialize(),
              R"({"ModelType":76,"PlayerId":null,"Mode":3,"BattleData":"200-1","NetPeerId":0,"Lobby":{"ModelType":35,)"
              R"("ActiveHeroes":null,"Players":null,"BattleData":null,"BattleMode":0,"LobbyId":0,"LobbyLimit":0},)"
              R"("GameId":0})");
}

TEST(Messages, AHeaderKeepsItsTextAndParsesItAfresh) {
    // The number is found although it comes last, after a nested object.
    const auto header = BaseModel2::GetBaseObjectFromString(R"({"player":{"Gold":9},"ModelType":16})");
    EXPECT_EQ(header.ModelType, ModelType::ResumePlayerProgress);

    // Changes one parsed copy only. The next call parses the kept text again and finds 9 gold.
    header.GetJsonObject<ResumePlayerProgressModel>().Player->Gold = 0;
    EXPECT_EQ(header.GetJsonObject<ResumePlayerProgressModel>().Player->Gold, 9);
    // The class asked for need not match the header's number: the result is a GameEnd message
    // carrying 83, not 16.
    EXPECT_THAT(header.GetJsonObject<GameEndModel>().JsonSerialize(), StartsWith(R"({"ModelType":83,)"));

    // A header that was not made from a text has nothing to parse, while broken text is refused as
    // soon as the header is read.
    EXPECT_THROW(BaseModel2().GetJsonObject<LevelUpModel>(), std::invalid_argument);
    EXPECT_THROW(BaseModel2::GetBaseObjectFromString(R"({"ModelType":16)"), JsonError);
}

}  // namespace
}  // namespace model
