/*
 * Drives the chat through a scripted server and the rendered interface, then checks what the
 * player sees and what the client sends. A test pushes models as JSON, lets frames run, taps or
 * types by selector, and reads texts back or inspects the server's record of sent models. That
 * record grows until it is forgotten, so the order of reading and clearing matters. Many tests
 * also rest on which channels have been confirmed, since a line typed before its channel has an id
 * is not sent.
 */
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "core/state/resource_consts.h"
#include "engine/platform/locales.h"
#include "model/messages/guild_messages.h"
#include "model/messages/lobby_messages.h"
#include "model/messages/model_type.h"
#include "model/messages/session_messages.h"
#include "model/records/simple_player.h"
#include "social/chat/chat_line.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_markup.h"
#include "tests/fixtures/battle_test.h"
#include "ui/player_popup/player_viewer_popup.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;
constexpr ChannelType Global = ChannelType::Global, Party = ChannelType::Party, InGuild = ChannelType::Guild,
                      InBattle = ChannelType::Battle;

class ChatTest : public BattleTest {
protected:
    // Looks the server up on each call instead of keeping a reference, because a change of account
    // replaces it; the last test compares the addresses from before and after.
    ScriptedServer& Chat() const { return Server(ClientServerType::Chat); }

    // The model goes through JSON, so the client's own parsing takes part, and two frames run
    // before the caller looks at the outcome.
    template <class Model>
    void Hear(const Model& message) {
        Chat().Push(message.JsonSerialize());
        RunFrames(2);
    }

    // The server confirms a join with the same model that the client uses to ask for one. The id
    // given here is the one the client must put on later lines and leave requests for that
    // channel.
    void Confirm(ChannelType type, int64_t id) { Hear(ConnectToChannelModel{.ChannelId = id, .ChannelType = type}); }

    // Global is confirmed before the window opens, so "Connected to Global Chat." is the first row
    // in tests that start here, and text typed with Say has a channel to go to.
    void OpenChat() {
        OpenHome();
        Confirm(Global, 1);
        Tap("#OpenChatBtn");
    }

    // A line from another player. The guild name shows in the Global channel, as "[Watch] Maren",
    // but not on guild lines, where the name stands alone.
    static SendMessageModel Line(String text, ChannelType type = Global) {
        return {.Message = std::move(text),
                .PlayerId = "maren",
                .PlayerName = "Maren",
                .GuildName = "Watch",
                .Level = 12,
                .MainHeroId = Jin,
                .Type = type};
    }

    void Say(const std::string& text) {
        Find("#InputField").Get<InputField>().SetText(text);
        Tap("#ChatBoxContainer/SendBtn");
    }

    /// The kinds of the joins sent since the last call.
    std::vector<ChannelType> TakeJoins() {
        std::vector<ChannelType> kinds;
        for (const auto& join : Chat().Sent<ConnectToChannelModel>()) {
            if (!join.Disconnect) kinds.push_back(join.ChannelType);
        }
        // This forgets everything that was sent, not just the joins, so a test that also wants
        // leave requests or presence must copy them before it calls TakeJoins.
        Chat().ForgetSent();
        return kinds;
    }

    // Relies on the fixture's account having a first hero who wears at least one item.
    Shared<Equipment> WornItem() const { return Account->HeroCollection[0]->Equipment->Worn()[0]; }
};

TEST_F(ChatTest, MarkupKnowsSixTagsAndLeavesAllElseAsWritten) {
    const auto format = [](const std::string& text, ChatVariant variant = ChatVariant::Line) {
        return FormatChat(text, ResourceConsts::Get(), variant);
    };
    const auto card = ResourceConsts::FindCard(1);
    const auto item = WornItem();
    // "<3" is no tag and stays as written. Names get brackets, while damage and healing become
    // bare numbers, so the adjoining 5 and 7 read as "57".
    EXPECT_EQ(format("I <3 <Player=Ann>, <Hero=a&b> <Dmg=5><Heal=7>!").Text.PlainText(), "I <3 [Ann], [a&b] 57!");
    EXPECT_EQ(format(item->GetCheatCode()).Text.PlainText(), "[" + item->EquipName.Text() + "(6)]");
    EXPECT_EQ(format(item->GetCheatCode(), ChatVariant::Plain).Text.PlainText(), "[" + item->EquipName.Text() + "]");

    // The code that an item writes for itself must be readable again for whatever the account
    // owns.
    for (const auto& owned : Account->EquipmentCollection) EXPECT_TRUE(format(owned->GetCheatCode()).EquipToView);

    // With two cards in one line the later one is kept for viewing: identifier 1 in colour 4,
    // which is orange. The colour must go on a copy, since the shared card looked up earlier is
    // still expected to be white.
    const FormattedChat twoCards = format("<Card=2:1> or <Card=1:4>");
    EXPECT_EQ(twoCards.CardToView->Identifier, 1);
    EXPECT_EQ(twoCards.CardToView->Color, ColorLevel::Orange);
    EXPECT_EQ(twoCards.Text.Spans().back().Tint, Color::FromHex("#ffa500ff"));
    EXPECT_EQ(card->Color, ColorLevel::White);

    // A set value from a real item goes into the bad equipment codes, so that they are turned down
    // for their other parts, such as the stat 777, and not for the set.
    const std::string set = item->GetStat(EquipStatSlot::Set);
    for (const std::string& literal : Strings{
             "<size=900>big", "</color><b>x</b>", "<Card=1:6>", "<Card=1:-1>", "<Card=99999:0>", "<Card=1>", "<Card>",
             "<Hero=>", "<Dmg=x>", "<Equipment=1:1>", "<Equipment=1:9:0:(1=1)::" + set + ">",
             "<Equipment=1:1:2000000000:(1=1)::" + set + ">", "<Equipment=1:1:0:(777=1)::" + set + ">", "<<>> &lt;"}) {
        for (const ChatVariant variant : {ChatVariant::Line, ChatVariant::Plain}) {
            const FormattedChat result = format(literal, variant);
            EXPECT_EQ(result.Text.PlainText(), literal);
            // One span means that the text was not split or tinted anywhere, even where part of it
            // resembles a tag.
            EXPECT_EQ(result.Text.Spans().size(), 1u) << literal;
            EXPECT_FALSE(result.CardToView || result.EquipToView) << literal;
        }
    }

    World::Get<Locales>().Select(1);
    EXPECT_EQ(format("<Card=64:0>").Text.PlainText(), "[Сглаз]");
}

TEST_F(ChatTest, JoinsWhenGreetedAndRejoinsWhatItHasNotLeft) {
    // The guild has to be on the account before the greeting, or the first joins would hold Global
    // alone.
    Account->GuildId = "g1";
    OpenHome();
    EXPECT_TRUE(Chat().Sent<UpdatePlayerStateModel>().empty());
    // Text that is no JSON, a model without its fields and a field of the wrong type all arrive
    // before the greeting, and the client must still handle the greeting afterwards.
    for (const char* noise : {"not json", R"({"ModelType":50})", R"({"ModelType":96,"Level":[]})"}) Chat().Push(noise);
    Hear(ConnectionStateModel{});
    const auto joins = Chat().Sent<ConnectToChannelModel>();
    const auto presence = Chat().Sent<UpdatePlayerStateModel>();
    ASSERT_EQ(TakeJoins(), (std::vector{Global, InGuild}));
    // The two requests differ in identity: Global names no player, and the guild request carries
    // the account id. The presence message below uses the player id instead.
    EXPECT_TRUE(joins[0].PlayerId.IsNull());
    EXPECT_EQ(joins[1].PlayerId, Account->AccountId);
    // The presence that the account load reported before the connection was up follows the joins, so that the
    // server knows whose connection it is.
    ASSERT_EQ(presence.size(), 1U);
    EXPECT_EQ(presence[0].PlayerId, Account->PlayerId);

    // Party and battle are confirmed without having been asked for, and that is enough for the
    // refresh to include them. The refresh goes by its own order, not by the order of confirmation
    // used here.
    for (const ChannelType type : {Party, InBattle, Global, InGuild}) Confirm(type, 9);
    Run(15);
    EXPECT_EQ(TakeJoins(), (std::vector{Global, InGuild, InBattle, Party}));

    // Two ways out of a channel: the server closes the party, and the reloaded account no longer
    // has a guild. For the guild the client itself sends a leave request first, and neither
    // channel returns at the next refresh.
    Hear(ConnectToChannelModel{.ChannelId = 9, .ChannelType = Party, .Disconnect = true});
    Account->GuildId = nullptr;
    Receive(ResumePlayerProgressModel{.Player = Account});
    EXPECT_TRUE(Chat().Sent<ConnectToChannelModel>().at(0).Disconnect);
    EXPECT_EQ(Chat().Sent<UpdatePlayerStateModel>().at(0).PlayerId, Account->PlayerId);
    Run(15);
    EXPECT_EQ(TakeJoins(), (std::vector{Global, InBattle}));

    // After a drop the refresh sends no joins, and the player gets no announcement about it.
    Chat().Drop();
    Run(15);
    EXPECT_TRUE(TakeJoins().empty());
    EXPECT_FALSE(IsVisible("#AnnouncementPanel"));
}

TEST_F(ChatTest, FilesLinesByChannelAndSendsToTheOpenTab) {
    OpenHome();
    // This line comes before any channel is confirmed and is still shown. The preview joins its
    // two parts into "onetwo", while the chat box keeps the line break.
    Hear(Line("one\ntwo <b>"));
    EXPECT_EQ(Text("#OneLineTextBox"), "Maren: onetwo <b>");
    Tap("#OneLineTextBox");
    EXPECT_FALSE(IsVisible("#TextBacker"));

    Tap("#OpenChatBtn");
    // Global has no id yet, so this text must not go out. The count of one sent message at the end
    // covers it, together with the empty text sent later.
    Say("too early");
    Confirm(Global, 1);
    Confirm(InGuild, 8);
    Hear(Line("psst", InGuild));
    // The Global tab also lists the guild line, though not the notice that the guild channel is
    // connected; that notice stays on the guild's own tab.
    EXPECT_EQ(Texts("#ChatBox"),
              (Strings{"[Watch] Maren", "one\ntwo <b>", "Connected to Global Chat.", "Maren", "psst"}));
    Tap("#Tabs/Tab2");
    EXPECT_EQ(Texts("#ChatBox"), (Strings{"Connected to Guild Chat.", "Maren", "psst"}));

    Say("");
    Tap("#InputField");
    // A command is looked for in text that begins with dashes. Here the dashes come after a word,
    // so the line is ordinary chat and goes out whole.
    Type("hello --reset-guest");
    Press(Key::Enter);
    const auto sent = Chat().Sent<SendMessageModel>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::tuple(sent[0].Message, sent[0].PlayerId, sent[0].Type, sent[0].ChannelId),
              std::tuple("hello --reset-guest", Account->AccountId, InGuild, 8));
    EXPECT_EQ(Find("#InputField").Get<InputField>().Text(), "");
    ExpectNoLayoutFaults();
}

TEST_F(ChatTest, AReceivedLineCannotPassForANotice) {
    OpenChat();
    Hear(SendMessageModel{.Message = "a", .PlayerId = "-99", .PlayerName = "Mallory"});
    Hear(SendMessageModel{.Message = "b", .PlayerId = "System", .PlayerName = "Event"});
    // No message, a hero index below zero and a channel type outside the enum: the row still
    // appears with its name and nothing beneath it. A notice, by contrast, is a text with no name
    // above it.
    Hear(SendMessageModel{.PlayerName = "Mute", .MainHeroId = -4, .MainHeroCostume = 99, .Type = ChannelType{77}});
    EXPECT_EQ(Texts("#ChatBox"), (Strings{"Connected to Global Chat.", "Mallory", "a", "Event", "b", "Mute"}));
}

TEST_F(ChatTest, RunsHiddenCommandsWithoutSendingThem) {
    OpenChat();
    // Each text is paired with the last row expected after it. A bad number is reported and leaves
    // the cap at 7, trailing words do no harm, and a command is found behind an unknown one.
    // "--debug me" adds no row, so the reset notice is still the last.
    const std::pair<const char*, const char*> commands[] = {
        {"--battle-voice-cap:7", "Voice cap set to 7"},
        {"--battle-voice-cap:x", "Couldn't parse string --battle-voice-cap:x"},
        {"--auto-perf:false", "Auto Performance Adjuster set to false"},
        {"--disable-particles now", "Particles disabled"},
        {"--please --reset-guest", "Guest status is reset."},
        {"--debug me", "Guest status is reset."}};
    for (const auto& [command, lastLine] : commands) {
        Say(command);
        EXPECT_EQ(Texts("#ChatBox").back(), lastLine);
    }
    EXPECT_EQ(std::tuple(Prefs::BattleVoiceCap.Get(), Prefs::AutoPerformanceAdjuster.Get(),
                         Prefs::EnableParticles.Get(), Prefs::NewGuestCheat.Get()),
              std::tuple(7, false, false, "1"));
    // The expected error has to be announced before the command that throws it.
    ExpectError("Test Exception Thrown");
    Say("--test");
    Say("--debug");
    EXPECT_TRUE(IsVisible("#DebugPanel"));
    Find("#DebugPanel/ExitBtn").Get<Button>().OnClick();
    Say("--debug w");
    // The live log opens over the chat, which must not show through it.
    const Surface& window = Find("#DebugWindow").Get<Box>().GetSurface();
    EXPECT_EQ(std::pair(window.Top.A, window.Bottom.A), std::pair(1.0f, 1.0f));
    EXPECT_TRUE(Chat().Sent<SendMessageModel>().empty());
}

TEST_F(ChatTest, ATapOpensTheCardElseTheItemElseThePlayer) {
    OpenChat();
    // The stat values are the largest and smallest signed 32-bit numbers, and stat 1 occurs twice.
    // The code still counts as an item, so a tap on it has to open the viewer with these numbers.
    const std::string forged = "<Equipment=1:5:15:(1=2147483647):(2=-2147483648)(4=1)(8=1)(128=1)(64=1)(1=1):" +
                               WornItem()->GetStat(EquipStatSlot::Set) + ">";
    // This line holds an item and a card, and the card decides what the tap opens.
    Hear(Line(WornItem()->GetCheatCode() + " <Card=1:2>"));
    Hear(Line(forged));
    Hear(Line("plain"));
    int index = 0;
    for (const char* opened : {"#ShowCardPackPanel", "#EquipmentViewerPanel", "#PlayerViewerPopup"}) {
        // The connection notice is not counted by this selector, so index 0 is the first line
        // heard. A tap closes the chat, which is why each round opens it again.
        Tap(fmt::format("#ChatBox/Message@{}", index++));
        EXPECT_FALSE(IsVisible("#ChatBoxContainer"));
        Wait(opened, 1).Get<PanelBase>().Close();
        Tap("#OpenChatBtn");
    }
}

TEST_F(ChatTest, InvitesOccupantsToALobbyAndAcceptsAnInvitation) {
    OpenChat();
    const auto occupant = [](String id, String name) {
        return Make<SimplePlayer>(SimplePlayer{.PlayerId = id, .PlayerName = name, .PlayerModel = Jin, .Level = 3});
    };
    // The empty entry between the two players must be passed over without losing the one after it.
    Hear(
        GetChannelOccupantsModel{.Players = {occupant(Account->AccountId, "Me"), nullptr, occupant("osric", "Osric")}});
    Tap("#Tabs/Tab1");
    Tap("\"Me\"");
    EXPECT_FALSE(IsVisible("#ViewProfile"));
    Home().PlayerViewerPopup->Close();
    // The invitation takes its party id from the lobby that the home scene is in, so this must be
    // set before the invite is sent.
    Home().LobbyId = 5;
    Tap("#OpenChatBtn");
    Tap("\"Osric\"");
    Tap("#Invite");
    const auto invitation = Chat().Sent<InvitePlayerToPartyModel>().at(0);
    EXPECT_EQ(std::tuple(invitation.PlayerIdToInvite, invitation.PartyId), std::tuple("osric", 5));

    // The markup in the name is shown as plain characters. Joining then sends the party id, 6, as
    // the lobby id of a lobby request.
    Hear(InvitePlayerToPartyModel{.PlayerName = "<b>Osric", .PartyId = 6});
    EXPECT_EQ(Text("#AnnouncementPanel/Data"), "<b>Osric has invited you to join their party!");
    Tap("\"Join\"");
    EXPECT_EQ(LastSent<MultiplayerLobbyChangePlayerModel>().LobbyId, 6);
}

TEST_F(ChatTest, MakesRowsOnlyForTheOccupantsInView) {
    OpenChat();
    constexpr int occupants = 200'000;
    std::string players;
    // The list is written directly as text, with a comma before each entry but the first, so
    // 200,000 occupants need no model objects in the test.
    for (int i = 0; i < occupants; ++i) players.append(i == 0 ? "" : ",").append(R"({"PlayerName":"Osric"})");
    Chat().Push(
        fmt::format(R"({{"ModelType":{},"Players":[{}]}})", static_cast<int>(ModelType::GetChannelOccupants), players));
    RunFrames(2);
    Tap("#Tabs/Tab1");
    const Node& list = Find("#ChatPlayerList");
    EXPECT_EQ(list.Get<VirtualList>().Count(), occupants);
    // Inactive rows are counted too, so a pool that kept hidden rows for the whole list would fail
    // here.
    EXPECT_LT(list.FindAll<ChatPlayerObj>(Search::IncludeInactive).size(), 40U);

    Hear(Line("still here"));
    EXPECT_EQ(Texts("#ChatBox").back(), "still here");
}

TEST_F(ChatTest, AsksAgainForAGuildChannelThatWasNeverNamed) {
    Account->GuildId = "g1";
    OpenHome();
    Hear(ConnectionStateModel{});
    // Throws away the joins from the greeting, so that the next ones can come from the guild reply
    // alone. While the guild channel is unconfirmed a reply asks for it again; once it is
    // confirmed, a reply does not.
    TakeJoins();
    Receive(GetGuildModel{});
    EXPECT_EQ(TakeJoins(), std::vector{InGuild});
    Confirm(InGuild, 8);
    Receive(GetGuildModel{});
    EXPECT_TRUE(TakeJoins().empty());
}

TEST_F(ChatTest, AnotherGuildSwitchesTheChannelAndKeepsWhatWasSaid) {
    Account->GuildId = "g1";
    OpenChat();
    Hear(ConnectionStateModel{});
    Confirm(InGuild, 8);
    Hear(Line("psst", InGuild));
    // Without this the first recorded request would be a join from the greeting and not the leave
    // that is checked next.
    Chat().ForgetSent();
    Account->GuildId = "g2";
    Receive(ResumePlayerProgressModel{.Player = Account});
    // Read before TakeJoins, which leaves out leave requests and then empties the record. The
    // leave names the old channel, 8.
    const auto leave = Chat().Sent<ConnectToChannelModel>().at(0);
    EXPECT_EQ(std::tuple(leave.Disconnect, leave.ChannelType, leave.ChannelId), std::tuple(true, InGuild, 8));
    EXPECT_EQ(TakeJoins(), std::vector{InGuild});
    Confirm(InGuild, 12);
    Tap("#Tabs/Tab2");
    EXPECT_EQ(Texts("#ChatBox"), (Strings{"Connected to Guild Chat.", "Maren", "psst", "Connected to Guild Chat."}));
}

TEST_F(ChatTest, ThePartyChatsFromItsLobby) {
    OpenHome();
    Confirm(Global, 1);
    Receive(MultiplayerLobbyModel{.BattleData = "1-15", .LobbyId = 5, .LobbyLimit = LobbyLimit::Two});
    Confirm(Party, 5);
    Hear(Line("ready?", Party));
    // The lobby panel has its own one-line preview, apart from the one on the home screen.
    EXPECT_EQ(Text("#DungeonPrepPanel/OneLineTextBox"), "Maren: ready?");
    ExpectNoLayoutFaults();
    Tap("#PartyChatBtn");
    Say("ready");
    const auto sent = Chat().Sent<SendMessageModel>().at(0);
    EXPECT_EQ(std::tuple(sent.Type, sent.ChannelId), std::tuple(Party, 5));
}

TEST_F(ChatTest, KeepsThePartyChannelOnlyForALobbyThatTheHomeSceneRejoins) {
    OpenHome();
    Confirm(Global, 1);
    const MultiplayerLobbyModel lobby{.BattleData = "1-15", .LobbyId = 5, .LobbyLimit = LobbyLimit::Two};
    Receive(lobby);
    Confirm(Party, 5);
    // Clears the record, waits for a refresh and tells whether it included the party. The Global
    // count proves that a refresh took place; without it, a missing party join could simply mean
    // that nothing had been sent yet.
    const auto asksForParty = [this] {
        TakeJoins();
        Run(15);
        const std::vector joins = TakeJoins();
        EXPECT_EQ(std::ranges::count(joins, Global), 1) << "the refresh is due";
        return std::ranges::count(joins, Party) > 0;
    };

    // Back from the lobby's battle.
    Globals::Get().MultiplayerModel = Make<MultiplayerLobbyModel>(lobby);
    OpenHome();
    EXPECT_TRUE(asksForParty());

    // The scene before was left with the lobby open, and the server has given up the seat.
    Globals::Get().MultiplayerModel = nullptr;
    OpenHome();
    // Copied before asksForParty clears the record. The earlier call emptied it too, so the single
    // request counted here comes from the last scene change.
    const auto sent = Chat().Sent<ConnectToChannelModel>();
    EXPECT_FALSE(asksForParty());
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(std::tuple(sent[0].Disconnect, sent[0].ChannelType, sent[0].ChannelId), std::tuple(true, Party, 5));
}

TEST_F(ChatTest, FollowsThePlayerIntoBattleButNotToAnotherAccount) {
    OpenHome();
    const ScriptedServer* first = &Chat();
    Hear(Line("from home"));
    GameManager& battle = OpenBattle();
    // The same server object means that the connection was carried into the battle scene and not
    // opened again.
    ASSERT_EQ(&Chat(), first);
    const auto state = Chat().Sent<UpdatePlayerStateModel>().back();
    EXPECT_EQ(std::tuple(state.PlayerStatus, state.GameId), std::tuple(PlayerStatus::Battle, GameId));

    // Battle events go to their own tab and raise no preview, and an invitation that arrives
    // during a battle is not announced.
    UpdateChat(battle, "<Hero=Jin> hit for <Dmg=4>");
    Hear(InvitePlayerToPartyModel{.PartyId = 6});
    EXPECT_FALSE(IsVisible("#TextBacker") || IsVisible("#AnnouncementPanel"));
    Hear(Line("<Card=1:0>"));
    Tap("#OpenChatBtn");
    EXPECT_EQ(Texts("#ChatBox").at(1), "from home");
    Tap("\"Events\"");
    EXPECT_EQ(Texts("#ChatBox"), Strings{"[Jin] hit for 4"});
    Tap("\"Global\"");
    Tap("#ChatBox/Message@1");
    EXPECT_TRUE(IsVisible("#CardViewer"));

    // A different account id makes the next scene start a new connection with an empty history, so
    // one account's lines are not shown to another.
    Account->AccountId = "someone else";
    OpenHome();
    EXPECT_NE(&Chat(), first);
    Tap("#OpenChatBtn");
    EXPECT_TRUE(Texts("#ChatBox").empty());
}

}  // namespace
}  // namespace game
