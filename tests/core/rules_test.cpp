/*
 * Pins down small shared rules, largely as tables of inputs and expected results run through a
 * single call. They cover CSV reading, translation, titles and picture keys made from ids, the
 * cached tables, the choice of server, text formatting, reset times, and the limits on kept log
 * lines and battle sounds. The plain tests call functions directly, while those on CoreTest also
 * use the fixture's world, preferences and globals.
 */
#include "core/helpers/rules.h"

#include <fstream>

#include "core/audio/audio_manager.h"
#include "core/diagnostics/exception_logger.h"
#include "core/helpers/text.h"
#include "core/net/news_server_result.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "engine/platform/locales.h"
#include "tests/fixtures/game_test.h"
#include "ui/shell/player_resources.h"

namespace game {
namespace {

using CoreTest = InstalledGameTest;

TEST(CsvReaderTest, KeepsQuotedCommasAndTheFirstOfTwoRows) {
    // The rows end in "\r\n", "\n\r", "\n" and "\r", and each of these must end just one row. The
    // backslash is dropped, so "b\c" reads "bc". The row with an empty key and the second "k" are
    // left out, which leaves two.
    const CsvTable table = CSVReader::Read("Key,A,B\r\n\"x, y\",\"1,2\",b\\c\n\rk,first\n,skipped\rk,second\n");
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("x, y").at("A"), "1,2");
    EXPECT_EQ(table.at("x, y").at("B"), "bc");
    EXPECT_EQ(table.at("k").at("A"), "first");
    // A short row has no entry for the columns it does not reach, rather than an empty text.
    EXPECT_FALSE(table.at("k").contains("B"));
}

TEST(CsvReaderTest, AKeyInTwoFilesIsAnErrorThatNamesBoth) {
    ErrorWatch errors;
    errors.ExpectError(R"(the key "Join" is in both guilds.csv and social.csv)");
    const TemporaryFolder folder;
    // Written first, yet guilds.csv has to win the shared key, so the files' names decide and not
    // the order of their creation. The losing file still adds its other row.
    std::ofstream{folder.Path() / "social.csv"} << "Key,A\nJoin,later\nLeave,kept\n";
    std::ofstream{folder.Path() / "guilds.csv"} << "Key,A\nJoin,earlier\n";
    const CsvTable table = CSVReader::ReadFolder(folder.Path());
    EXPECT_EQ(table.at("Join").at("A"), "earlier");
    EXPECT_EQ(table.at("Leave").at("A"), "kept");
}

TEST_F(CoreTest, TranslatesTextsAndCaptionsAndKeepsWhatHasNoRow) {
    Show(R"(<Label id="Caption" text="Cancel"/>)");
    // The label is already on show when the language changes, so its caption has to follow within
    // the next frames.
    World::Get<Locales>().Select(1);
    RunFrames();
    EXPECT_EQ(Text("#Caption"), "Отмена");
    // Blanks around the text do not hinder the lookup, and the translation comes back without
    // them.
    EXPECT_EQ(Translate::String(" Cancel "), "Отмена");
    EXPECT_EQ(Translate::String("No such text"), "No such text");
    EXPECT_EQ(Translate::KeyString("_no_such_key"), "_no_such_key");
    EXPECT_EQ(Translate::Rebuild("a[COMMA]b[NL]c"), "a,b\nc");
}

TEST_F(CoreTest, EveryTranslationKeepsItsPlaceholders) {
    for (const auto& [key, row] : Translate::Lookup()) {
        // Ends the test at a row of the wrong size, before a lookup of a missing column could
        // throw.
        ASSERT_EQ(row.size(), 3u) << key;
        const std::string &english = row.at("English(en)"), &russian = row.at("Russian(ru)");
        EXPECT_FALSE(russian.empty()) << key;
        EXPECT_EQ(std::ranges::count(english, '{'), std::ranges::count(russian, '{')) << key;
    }
}

TEST_F(CoreTest, NamesAreasAndEquipmentPictures) {
    // An unknown stage or suffix, or an id of the 100 group without its third part, must give the
    // text "undefined" and not fail.
    for (const auto& [id, title] : {std::pair{"2-7", "2-7 Area 7"},
                                    {"1-1-h", "1-1 Area 1Hard"},
                                    {"100-3-12", "The Void Floor 12"},
                                    {"3-15", "Vorash's Battle Field"},
                                    {"5-15", "undefined"},
                                    {"1-1-nm", "undefined"},
                                    {"100-3", "undefined"}}) {
        EXPECT_EQ(ResourceConsts::GetAreaTitleById(id), title);
    }
    // The number in the key drifts from the id: 4 gives 3, 9 gives 10, 48 gives 50 and 104 gives
    // 102, so no single offset fits. The ids 0 and 199 have no picture and give an empty key.
    for (const auto& [id, key] : {std::pair{0, ""},
                                  {2, "t1_2"},
                                  {4, "t1_3"},
                                  {9, "t1_10"},
                                  {48, "t3_50"},
                                  {93, "t6_95"},
                                  {104, "t6_102"},
                                  {113, "t6_111"},
                                  {198, "t6_198"},
                                  {199, ""}}) {
        EXPECT_EQ(ResourceConsts::EquipmentProfileKey(id), key);
    }
}

TEST_F(CoreTest, ACacheThatIsDamagedOrIncompleteHasNoVersion) {
    BigDataObject tables = ResourceConsts::Get();
    tables.Version = "7";
    // A single row is enough for the table to count as present, as the version is still reported
    // below.
    tables.NpcList.resize(1);
    ResourceConsts::SetBigData(tables);
    // Clearing the table in use shows that GetBigData also loads the tables back from the cache,
    // besides returning the version.
    ResourceConsts::Get().CardList = nullptr;
    EXPECT_EQ(ResourceConsts::GetBigData(), "7");
    EXPECT_EQ(ResourceConsts::Get().CardList.size(), tables.CardList.size());

    // Nothing stored, JSON that is cut off, and whole JSON with a version but no tables: none of
    // them may claim version 7.
    for (const char* cache : {"", "{\"Version\":\"7\"", "{\"Version\":\"7\"}"}) {
        Prefs::BigData.Set(cache);
        EXPECT_EQ(ResourceConsts::GetBigData(), "") << cache;
    }
}

TEST_F(CoreTest, ConnectsToTheChosenEntryOrElseTheFirst) {
    // Two entries share Id 1. The first of them must be taken, as only it has a MainPort of 11.
    Globals::Get().NewsServerResult = FromJson<Shared<NewsServerResult>>(
        R"({"Protocol":1,"Servers":[{"Id":3,"ChatPort":30},{"Id":1,"ChatPort":10,"MainPort":11},{"Id":1}]})");
    Prefs::LoginServer.Set(1);
    EXPECT_EQ(NetClientFactory::ServerData{ClientServerType::Main}.Port, 11);
    // No entry has Id 5, so the first in the list serves, with its chat port 30.
    Prefs::LoginServer.Set(5);
    const NetClientFactory::ServerData chat{ClientServerType::Chat};
    EXPECT_EQ(chat.Port, 30);
    EXPECT_EQ(chat.Protocol, ServerType::TcplinkClient);
}

TEST_F(CoreTest, SaysWhenAPlayerWasLastOnline) {
    auto& label = Show("<Label/>").Get<Label>();
    for (const auto& [minutes, text] : {std::pair{1, "Online Now!"},
                                        {10, "Last Online:  10 minutes ago"},
                                        {60, "Last Online: 1 hour ago"},
                                        {180, "Last Online: 3 hours ago"},
                                        {24 * 60, "unchanged"}}) {
        // Set anew in each round, so that the case of a whole day shows that LastLogin leaves the
        // label alone.
        label.SetText("unchanged");
        LastLogin(label, TimeSpan::FromMinutes(minutes));
        EXPECT_EQ(label.Text(), text);
    }
}

TEST_F(CoreTest, KeepsTheSkillTextOfALevel) {
    // L2 keeps its text at level 2 only, +L2 from level 2 up, and !L5 at every level but 5. Level
    // 2 therefore keeps b, c and d, and level 5 only c. Level 0 gives "None", although !L5 would
    // let d through.
    const char* text = "<L1>a</L1><L2>b</L2><+L2>c</+L2><!L5>d</!L5>";
    for (const auto& [level, kept] : {std::pair{0, "None"}, {1, "ad"}, {2, "bcd"}, {3, "cd"}, {5, "c"}}) {
        EXPECT_EQ(ParseHeroBuff(text, level), kept);
    }
    // A block that does not apply goes as a whole, along with the block nested in it.
    EXPECT_EQ(ParseHeroBuff("x<+L2>y<L2>2</L2></+L2>", 1), "x");
}

TEST(SharedRulesTest, GroupsDigitsAndNumbersDecks) {
    EXPECT_EQ(ToCommaDelimiter(-123456), "-123,456");
    EXPECT_EQ(ToCommaDelimiter(999), "999");
    // A deck's flag is a single bit and its number is that bit's position: 128 is 2 to the 7th, so
    // 7. Zero, negatives, mixed bits such as 3 and the too large 256 fall back to 1.
    for (const auto& [flag, number] : {std::pair{128, 7}, {4, 2}, {3, 1}, {0, 1}, {256, 1}, {-4, 1}}) {
        EXPECT_EQ(GetIntFromDeckId(flag), number) << flag;
    }
    EXPECT_EQ(ShowBookRewards(4, "100-4-2").front()->Color, ColorLevel::Red);
    EXPECT_EQ(ShowBookRewards(6, "100-4-2").Count(), 6);
}

TEST(SharedRulesTest, CountsDownToTheNextReset) {
    // Each case holds the kind, the present time and the expected reset. 10 March 2025 is a Monday
    // whose own reset has passed, so the 17th is next, as it is from Sunday the 16th. A month
    // resets on its last day; on 31 January itself the next is 29 February, 2024 being a leap
    // year.
    const std::tuple<ResetType, DateTime, DateTime> cases[] = {
        {ResetType::Day, DateTime::From(2024, 12, 31, 23, 59, 30), DateTime::From(2025, 1, 1)},
        {ResetType::Week, DateTime::From(2025, 3, 10, 10), DateTime::From(2025, 3, 17)},
        {ResetType::Week, DateTime::From(2025, 3, 16, 10), DateTime::From(2025, 3, 17)},
        {ResetType::Month, DateTime::From(2024, 1, 30, 10), DateTime::From(2024, 1, 31)},
        {ResetType::Month, DateTime::From(2024, 1, 31, 10), DateTime::From(2024, 2, 29)}};
    for (const auto& [type, now, reset] : cases) {
        EXPECT_EQ(DailyCountdownTimer::GetNextReset(type, now).ToIsoString(), reset.ToIsoString());
    }
}

TEST_F(CoreTest, KeepsTheLast1001LogLinesWithTheirTextEscaped) {
    auto& logger = World::Get<ExceptionLogger>();
    for (int line = 0; line < 1002; ++line) logger.HandleLogger(std::to_string(line), "", LogType::Log);
    logger.HandleLogger("dropped", "", LogType::Warning);
    logger.HandleLogger("</color><b>", "", LogType::Exception);
    const auto lines = logger.GetQueue();
    EXPECT_EQ(lines.size(), 1001u);
    EXPECT_EQ(lines.front().PlainText(), "[Log]: 2");
    // The tags survive in the plain text only if they were escaped; read as markup, they would
    // disappear from it.
    EXPECT_EQ(lines.back().PlainText(), "[Exception]: </color><b> Stack Trace: ");
}

TEST_F(CoreTest, CapsBattleSoundsAndFreesThemWhenTheyEnd) {
    auto& sounds = ShowLayout("BattleSounds").Get<BattleSFX>();
    const AudioClip clip = AudioClip::Get("click");
    // Twenty are asked for with no time passing between them, and only eleven get a node.
    for (int i = 0; i < 20; ++i) sounds.Play(clip);
    EXPECT_EQ(sounds.GetNode().FindAll<SoundDestroyer>().size(), 11u);
    // The extra 0.2 seconds gives the ended sounds time to remove their nodes.
    Run(clip.Length() + 0.2f);
    EXPECT_TRUE(sounds.GetNode().FindAll<SoundDestroyer>().empty());
}

}  // namespace
}  // namespace game
