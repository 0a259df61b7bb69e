/*
 * Keeps the content tables in one service, and turns ids into records, titles and picture keys.
 * `SetBigData` installs tables and writes them to the `BigData` setting as JSON; `GetBigData`
 * reads that text back on a later run and installs it if it is whole. The finders search the
 * installed tables one record at a time. The title and picture methods work from the id's text or
 * number alone and need no tables.
 */
#include "core/state/resource_consts.h"

#include "core/helpers/text.h"
#include "core/helpers/views.h"
#include "core/state/prefs.h"
#include "core/translation/translate.h"
#include "model/records/costume.h"
#include "model/records/deck.h"
#include "model/records/equip_profile.h"
#include "model/records/hero_inn.h"
#include "model/records/player_skill_tree.h"
#include "model/records/quest.h"
#include "model/records/reward.h"

namespace game {
namespace {

using NamePairs = std::map<std::string_view, const char*>;

/// The hunt whose third part is a floor of the void tower.
constexpr const char* VoidTower = "100-3";

// Null entries in a table are skipped, so a gap in the data does not stop the search.
template <class Record>
Shared<Record> FindTemplate(const List<Shared<Record>>& table, int32_t identifier) {
    return table.Find([&](const Shared<Record>& record) { return record && record->Identifier == identifier; });
}

// Expects a key without "-h". The named places come first; a plain stage such as "3-7" then
// becomes "3-7 Area 7", with the word translated.
std::string PlainAreaTitle(const std::string& key) {
    static const NamePairs named{
        {"1-15", "Kvasir's Lair"},   {"2-15", "Korel's Dungeon"}, {"3-15", "Vorash's Battle Field"},
        {"4-15", "Tanath's Forest"}, {"100-1", "Treasure Hunt"},  {"100-2", "Experience Hunt"},
        {"200-1", "Arena 1v1"},      {"999-1", "World Boss"}};
    if (named.contains(key)) return Translate::String(named.at(key));
    const auto parts = Split(key, '-');
    // A part that is not a number counts as 0, which the range check below turns down.
    const int chapter = ParseInt(parts.front()).value_or(0), stage = ParseInt(parts.back()).value_or(0);
    const bool isStage = chapter >= 1 && chapter <= 5 && stage >= 1 && stage <= 14;
    // Just the first and last parts were parsed, so the key is rebuilt and compared: "3-2-7" also
    // yields 3 and 7, but is not "3-7".
    if (!isStage || key != fmt::format("{}-{}", chapter, stage)) return "undefined";
    return fmt::format("{} {} {}", key, Translate::String("Area"), stage);
}

}  // namespace

// Null means that a table never came, which differs from one that came empty. The version is not
// looked at.
bool BigDataObject::IsSet() const {
    return !(NpcList.IsNull() || QuestList.IsNull() || HeroList.IsNull() || EquipList.IsNull() || CardList.IsNull() ||
             CostumeList.IsNull());
}

std::string ResourceConsts::GetBigData() {
    const std::string cache = Prefs::BigData.Get();
    if (cache.empty()) return "";
    try {
        const auto tables = FromJson<BigDataObject>(cache);
        // An incomplete cache must not claim its version, or the server would never send the rest.
        if (!tables.IsSet()) return "";
        // The cast assigns the tables alone and leaves the service part of the object as it is. It
        // comes after the check, so a rejected cache leaves the tables in use untouched.
        static_cast<BigDataObject&>(Get()) = tables;
        return tables.Version;
    } catch (const std::exception&) {
        // The empty version returned here is the same answer as for no cache at all, so a caller
        // needs no separate case for damage.
        engine::LogWarning("The cached content tables are damaged, and will be fetched again");
        return "";
    }
}

void ResourceConsts::SetBigData(const BigDataObject& tables) {
    static_cast<BigDataObject&>(Get()) = tables;
    // The text must stay readable by `FromJson` in `GetBigData`, so a change to the fields affects
    // caches already stored.
    Prefs::BigData.Set(ToJson(tables));
}

Shared<Card> ResourceConsts::FindCard(int32_t identifier) {
    return FindTemplate(Get().CardList, identifier);
}

Shared<Hero> ResourceConsts::FindHero(int32_t identifier) {
    return FindTemplate(Get().HeroList, identifier);
}

Shared<Equipment> ResourceConsts::FindEquipment(int32_t identifier) {
    return FindTemplate(Get().EquipList, identifier);
}

Shared<Player> ResourceConsts::FindOpponent(std::string_view levelId) {
    return Get().NpcList.Find([&](const Shared<Player>& npc) { return npc && npc->PlayerId == levelId; });
}

void ResourceConsts::GetCardSpriteFromCard(const Card& card, Image& image, bool hideParent) {
    SetSpriteAddressable(image, card.Icon, hideParent);
}

void ResourceConsts::GetIconSpriteFromName(std::string_view name, Image& image, bool hideParent) {
    static const NamePairs icons{{"Buff", "26-Focus"},
                                 {"Enchant", "59-Sparking-Arrow"},
                                 {"Support", "138-Song2"},
                                 {"Class", "84-Termor"},
                                 {"Summon", "102-Rise"}};
    // Checked first so that an unknown name is reported before the image is touched.
    if (!icons.contains(name)) throw std::invalid_argument("Resource name was empty");
    SetSpriteAddressable(image, icons.at(name), hideParent);
}

std::string ResourceConsts::GetAreaTitleById(const std::string& id) {
    const auto parts = Split(id, '-');
    // The floor is the third part, so "100-3-12" and "100-3-12-h" both show floor 12. Other ids
    // lose "-h" before the lookup, since the known titles are listed without it.
    std::string title = Contains(id, VoidTower) && parts.size() >= 3
                            ? Translate::String("The Void Floor") + " " + parts[2]
                            : PlainAreaTitle(ReplaceAll(id, "-h", ""));
    return Contains(id, "-h") ? title + Translate::String("Hard") : title;
}

void ResourceConsts::GetAreaImageById(const std::string& id, Image& image) {
    const std::string key = ReplaceAll(id, "-h", "");
    // All floors of the tower share the picture "100-3"; any other id names its own, the same for
    // normal and hard.
    SetSpriteAddressable(image, Contains(key, VoidTower) ? VoidTower : key, true);
}

void ResourceConsts::GetEquipmentProfileFromId(int32_t id, Image& image, const Action& done) {
    SetSpriteAddressable(image, EquipmentProfileKey(id), true, done);
}

std::string ResourceConsts::EquipmentProfileKey(int32_t id) {
    // In each block of 18 ids, the 3rd to the 14th form four groups of three that share a picture. The early blocks
    // name it after any id of the group, the later ones after its first.
    constexpr int earlyGroups[][4] = {{3, 6, 10, 13},   {21, 25, 27, 31}, {39, 43, 45, 50},
                                      {57, 60, 64, 66}, {75, 78, 82, 85}, {95, 98, 101, 102}};
    if (id < 1 || id > 198) return "";
    // The block counts from 0, and the position in the groups is 0 for the block's 3rd id. It is
    // negative for the first two ids and 12 or more for the last four, which keep their own
    // pictures.
    const int block = (id - 1) / 18, inGroups = (id - 1) % 18 - 2;
    int picture = id;
    if (inGroups >= 0 && inGroups < 12) {
        // Id 26 is in block 1 at position 5, so group 1 gives picture 25 and the key "t2_25". Id
        // 113 is in block 6 at position 2, so it steps back to 111 and gives "t6_111".
        picture = block < std::ssize(earlyGroups) ? earlyGroups[block][inGroups / 3] : id - inGroups % 3;
    }
    // The prefix stops at 6, so ids from 91 upwards all begin with "t6".
    return fmt::format("t{}_{}", std::min(block + 1, 6), picture);
}

}  // namespace game
