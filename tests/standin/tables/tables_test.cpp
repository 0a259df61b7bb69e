#include "standin/tables/tables.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/records/costume.h"
#include "model/records/equipment.h"
#include "model/records/hero.h"
#include "model/records/player.h"
#include "model/records/quest.h"
#include "standin/accounts/new_account.h"
#include "standin/tables/quest_progress.h"

namespace standin {
namespace {

using namespace model;

/// The text of all the files in a folder of the game's content.
std::string ContentOf(const char* folder) {
    // The folder is found from the running program's own path, so the working directory does not
    // matter. This link exists on Linux.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::ostringstream text;
    // Files come in no fixed order and subfolders are not entered. The order is harmless, as the
    // text is only searched.
    for (const auto& file : std::filesystem::directory_iterator(programs / "../share/content" / folder))
        text << std::ifstream(file.path()).rdbuf();
    return text.str();
}

TEST(Tables, HoldEveryIdThatTheClientAsksFor) {
    const Tables& tables = Tables::Get();
    // Heroes count from 0, while cards and equipment count from 1; all the upper bounds are
    // included.
    for (int32_t id = 0; id <= 79; ++id) EXPECT_TRUE(tables.FindHero(id)) << id;
    for (int32_t id = 1; id <= 74; ++id) EXPECT_TRUE(tables.FindCard(id)) << id;
    for (int32_t id = 1; id <= 198; ++id) EXPECT_GT(tables.NewEquipment(id, ColorLevel::Orange)->BattlePower, 0) << id;
    for (const int32_t hero : PlayableHeroes)
        EXPECT_EQ(tables.Cards.Where([hero](const auto& card) { return card->RequiredHero == hero; }).Count(), 2)
            << hero;

    std::vector<std::string> levels{"100-1", "100-2", "200-1", "999-1"};
    for (int32_t n = 1; n <= 4; ++n) levels.insert(levels.end(), {fmt::format("{}-15", n), fmt::format("100-4-{}", n)});
    for (int32_t floor = 1; floor <= 50; ++floor) levels.push_back(fmt::format("100-3-{}", floor));
    // Seventy areas make five chapters of fourteen: area 0 gives "1-1", area 14 gives "2-1" and
    // area 69 gives "5-14". Each comes with three suffixes, which makes 210 names.
    for (int32_t area = 0; area < 70; ++area)
        for (const char* suffix : {"", "-h", "-nm"})
            levels.push_back(fmt::format("{}-{}{}", area / 14 + 1, area % 14 + 1, suffix));
    for (const std::string& level : levels)
        for (const int32_t playerLevel : {1, 15, 30, 45}) EXPECT_TRUE(tables.FindOpponent(level, playerLevel)) << level;
}

TEST(Tables, AgreeWithTheClientsPicturesAndTexts) {
    const Tables& tables = Tables::Get();
    const std::string content = ContentOf("pictures") + ContentOf("translations");
    const auto expect = [&](const std::string& text) { EXPECT_NE(content.find(text), std::string::npos) << text; };
    for (const auto& card : tables.Cards) {
        expect(fmt::format("key=\"{}\"", card->Icon.Text()));
        // The line break in front and the comma behind the number pin the whole key, so card 1
        // cannot be satisfied by the row of card 12.
        expect(fmt::format("\n_card_title_{},{},", card->Identifier, card->CardName.Text()));
        expect(fmt::format("\n_card_{},", card->Identifier));
    }
    for (const auto& hero : tables.Heroes) expect(fmt::format("\n_hero_{},", hero->Identifier));
    for (const auto& costume : tables.Costumes) {
        std::string stem = tables.FindHero(costume->HeroId)->HeroName;
        // Picture keys leave out spaces and ampersands, so a hero called "A & B" would be looked
        // up as "AB".
        std::erase_if(stem, [](char letter) { return letter == ' ' || letter == '&'; });
        for (const char* kind : {"HeroFrames", "HeroTiles"})
            expect(fmt::format("key=\"{}/{}-{}\"", kind, stem, costume->Identifier));
    }
    for (const auto& quest : tables.Quests) {
        // The comparison counts as 1 for identifiers above 6, so quest 5 reads row 5 and quest 8
        // reads row 7.
        const int32_t row = quest->Identifier - (quest->Identifier > 6);
        expect(fmt::format("\n_quest_title_{},{},", row, quest->Title.Text()));
        expect(fmt::format("\n_quest_description_{},{},", row, quest->Description.Text()));
    }
}

TEST(Quests, CompleteOnceAndMissionsComeInSets) {
    const PlayerRef player = MakeNewPlayer();
    // Repeating a stage or winning its "-h" form is not enough for a quest here; the first win of
    // "1-2" below completes exactly one.
    for (const char* level : {"1-1", "1-1", "1-1-h"}) player->IterateStoryComplete(level);
    EXPECT_TRUE(UpdateQuests(*player).empty());

    player->IterateStoryComplete("1-2");
    const auto completed = UpdateQuests(*player);
    ASSERT_EQ(completed.Count(), 1);
    EXPECT_EQ(completed[0]->Title, "Pathfinder I");
    EXPECT_TRUE(UpdateQuests(*player).empty());
    // The tables are shared, so a quest marked complete in them would look finished to other
    // players as well.
    EXPECT_FALSE(Tables::Get().Quests.Any([](const auto& quest) { return quest->Complete; }));

    // Each pass checks the current set of seven, claims it all and updates. The first identifier
    // rises by 7 until 29, and the repeated 29 shows that the last set is followed by one that
    // starts at the same mission.
    for (const int32_t first : {1, 8, 15, 22, 29, 29}) {
        ASSERT_EQ(player->MissionCollection.Count(), 7);
        EXPECT_EQ(player->MissionCollection[0]->Identifier, first);
        for (const auto& mission : player->MissionCollection) mission->Claimed = true;
        UpdateQuests(*player);
    }
}

}  // namespace
}  // namespace standin
