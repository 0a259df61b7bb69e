#include "ui/heroes/hero_resource_holder.h"

#include "core/helpers/views.h"
#include "core/translation/translate.h"
#include "engine/content/content_library.h"

namespace game {
namespace {

/// What an id is called. An empty model or picture stem means the asset name.
struct HeroNames {
    // The views point at string literals, so they stay valid for as long as the program runs. An
    // entry with a single string, such as id 33, has no display name.
    std::string_view Asset, Display = {}, Model = {}, Picture = {};
};

// Also serves units that have a model but no pictures of their own: id -40 loads the layout
// "DarkKnightBoss", yet its frame is "HeroFrames/Bat".
constexpr std::string_view fallbackAsset = "Bat";

// The table is built on the first call and never changes, so callers may hold on to the reference.
// Each id may stand here once, since the map keeps a single entry per id and drops another without
// a word. Assets may repeat, as "SkeletonWb1" does for 33 and 75, so an asset name does not lead
// back to one id.
const HeroNames& NamesOf(int32_t id) {
    // clang-format off
    static const std::map<int32_t, HeroNames> table{
        {0, {"Belle", "Belle"}}, {1, {"Mizuki", "Mizuki"}}, {2, {"Luna", "Luna"}}, {3, {"Chloe", "Chloe"}},
        {4, {"Jin", "Jin"}}, {5, {"Niko", "Niko"}}, {6, {"Momoko", "Momoko"}}, {7, {"Riruzezav", "Riruzezav"}},
        {8, {"Saya", "Saya"}}, {9, {"Elrich", "Elrich"}}, {10, {"Leo", "Leo"}}, {11, {"Trent", "Trent"}},
        {12, {"Spider", "Spider"}}, {13, {"Magma", "Magma"}}, {14, {"Wolf", "Wolf"}}, {15, {"Bat", "Bat"}},
        {16, {"Bee", "Bee"}}, {17, {"Cobra", "Snake"}}, {18, {"Golem", "Golem"}}, {19, {"Treasure", "Treasure"}},
        {20, {"Dragon", "Dragon"}}, {21, {"Treasure1", "Treasure"}}, {22, {"Treasure2", "Treasure"}},
        {23, {"Ghoul1", "Ghoul"}}, {24, {"Ghoul2", "Ghoul"}}, {25, {"Ghoul3", "Ghoul King"}}, {26, {"Ghoul4", "Ghoul"}},
        {27, {"Ghoul5", "Ghoul"}}, {28, {"Skeleton1", "Skeleton"}}, {29, {"Skeleton2", "Skeleton"}},
        {30, {"Skeleton3", "Skeleton King"}}, {31, {"Skeleton4", "Skeleton"}}, {32, {"Skeleton5", "Skeleton"}},
        {33, {"SkeletonWb1"}}, {34, {"Ryan", "Ryan"}}, {35, {"SkeletonWb2"}}, {36, {"SkeletonWb3"}},
        {37, {"FAOrc", "Orc"}}, {38, {"FAOrcDrummer", "Orc Drummer"}}, {39, {"FAOrcRider", "Orc Rider"}},
        {40, {"FAGoblin", "Goblin"}}, {41, {"FAHorror", "Horror"}}, {42, {"FASkeleton", "Skeleton"}},
        {43, {"FASnake", "Snake"}}, {44, {"FATroll", "Troll"}}, {45, {"FAZombie", "Zombie"}},
        {46, {"FAZombieRider", "Zombie Rider"}}, {47, {"EvilBat", "Bat"}}, {48, {"EvilBee", "Bee"}},
        {49, {"EvilRabbit", "Rabbit"}}, {50, {"EvilGolem", "Golem"}}, {51, {"EvilMushroom", "Mushroom"}},
        {52, {"EvilNymph", "Nymph"}}, {53, {"EvilTrent", "Trent"}}, {54, {"EvilWolf", "Wolf"}},
        {55, {"Elguard1", "Diduron Guard"}}, {56, {"Elguard2", "Diduron Guard"}}, {57, {"Elguard3", "Diduron Guard"}},
        {58, {"Elguard4", "Diduron Guard"}}, {59, {"Rue", "Rue"}}, {60, {"Abigail", "Abigail"}},
        {61, {"FABear", "Bear"}}, {62, {"FAEnt", "Ent"}}, {63, {"FAGhost", "Ghost"}}, {64, {"FAGolem", "Golem"}},
        {65, {"FAGriffin", "Griffin"}}, {66, {"FASpider", "Spider"}}, {67, {"EvilPlant", "Plant"}},
        {68, {"EvilGoblin", "Treasure Goblin"}}, {69, {"Zombie1", "Zombie"}}, {70, {"Zombie2", "Zombie"}},
        {71, {"Zombie3", "Zombie King"}}, {72, {"Zombie4", "Zombie"}}, {73, {"Zombie5", "Zombie"}},
        {74, {"SkeletonWb4"}}, {75, {"SkeletonWb1"}}, {76, {"SkeletonWb2"}}, {77, {"SkeletonWb3"}},
        {78, {"SkeletonWb4"}}, {79, {"CainAbel", "Cain & Abel"}}, {979, {"Cain"}}, {-979, {"Abel"}},
        {-999, {"GendarBoss"}},
        {10008, {fallbackAsset, "Skeleton", "SkeletonSummon", "skeleton"}},
        {10011, {fallbackAsset, "Magic Wall", "MagicWall", "131-Galloop"}},
        {10025, {fallbackAsset, "Piercing Wall", "PiercingWall", "54-Over-Growth"}},
        {-40, {fallbackAsset, "", "DarkKnightBoss"}}, {-28, {fallbackAsset, "", "OrcBoss"}},
        {-20, {fallbackAsset, "Dragon", "DragonBoss"}}, {-19, {fallbackAsset, "Treasure", "TreasureChestBoss"}},
        {-18, {fallbackAsset, "", "GolemBoss"}}};
    // clang-format on
    static const HeroNames unknown{fallbackAsset};
    const auto names = table.find(id);
    // `unknown` has an asset but no display name: an unknown id looks like a bat but is nameless,
    // while id 15 is named "Bat".
    return names != table.end() ? names->second : unknown;
}

// The folder must bring its own trailing slash. An entry with its own picture stem ignores the
// costume, so 10011 gives "HeroTiles/131-Galloop" for each of them. Otherwise costume 0 is the
// bare asset and others add a suffix: id 0 gives "HeroTiles/Belle", or "HeroTiles/Belle-2" for
// costume 2.
std::string PictureKey(std::string_view folder, int32_t id, int32_t costume) {
    const HeroNames& names = NamesOf(id);
    if (!names.Picture.empty()) return fmt::format("{}{}", folder, names.Picture);
    return costume == 0 ? fmt::format("{}{}", folder, names.Asset)
                        : fmt::format("{}{}-{}", folder, names.Asset, costume);
}

}  // namespace

// Gives the asset even where the entry names its own model or picture, so 10008 yields "Bat" and
// not "SkeletonSummon".
std::string HeroResourceHolder::GetFileNameFromId(int32_t id) {
    return std::string{NamesOf(id).Asset};
}

std::string HeroResourceHolder::GetNameFromId(int32_t id) {
    const std::string_view name = NamesOf(id).Display;
    // A missing name is returned as it is, without asking for the translation of an empty string.
    return name.empty() ? "" : Translate::String(name);
}

std::string HeroResourceHolder::ModelKey(int32_t id) {
    const HeroNames& names = NamesOf(id);
    return std::string{names.Model.empty() ? names.Asset : names.Model};
}

TaskHandle HeroResourceHolder::GetModelFromId(int32_t id, Component& owner, std::function<void(Prefab<>)> done) {
    ContentLibrary& library = World::Get<ContentLibrary>();
    return library.LoadAsync(owner, "Layout", ModelKey(id),
                             [&library, id, done = std::move(done)](const Element* entry) {
                                 // The loaded entry only tells whether the layout exists; the
                                 // prefab is made from the expanded layout under the same key. The
                                 // id is captured by value because this runs after the call has
                                 // returned.
                                 done(entry ? Prefab<>{library.ExpandedLayout(ModelKey(id))} : Prefab<>{});
                             });
}

void HeroResourceHolder::GetProfileFromId(int32_t id, Image& image, bool hideParent, int32_t costume) {
    SetSpriteAddressable(image, PictureKey("HeroFrames/", id, costume), hideParent);
}

void HeroResourceHolder::GetHeroTileFromId(int32_t id, Image& image, int32_t costume) {
    // Tiles have no choice in this: the parent is always hidden when the picture is missing.
    SetSpriteAddressable(image, PictureKey("HeroTiles/", id, costume), true);
}

}  // namespace game
