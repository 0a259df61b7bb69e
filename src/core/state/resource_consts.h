#pragma once

#include "core/prelude.h"

namespace game {

/// The content tables as the login server sends them, and as they are cached between runs.
struct BigDataObject {
    List<Shared<Player>> NpcList;
    List<Shared<Quest>> QuestList;
    List<Shared<Hero>> HeroList;
    List<Shared<Equipment>> EquipList;
    List<Shared<Card>> CardList;
    List<Shared<Costume>> CostumeList;
    String Version;

    FIELDS(NpcList, QuestList, HeroList, EquipList, CardList, CostumeList, Version)

    /// Whether all six tables have come, even if empty.
    bool IsSet() const;
};

/// The content tables in use, each null until loaded, and the pictures and titles that go with their ids. The records
/// are shared by every screen: change a copy, never one of these.
struct ResourceConsts : Service, BigDataObject {
    static ResourceConsts& Get() { return World::Get<ResourceConsts>(); }

    /// Installs the cached tables and gives their version. A cache that is empty or damaged gives "".
    static std::string GetBigData();
    /// Installs the tables and caches them.
    static void SetBigData(const BigDataObject& tables);

    // Each gives null for an id that the table lacks.
    static Shared<Card> FindCard(int32_t identifier);
    static Shared<Hero> FindHero(int32_t identifier);
    static Shared<Equipment> FindEquipment(int32_t identifier);
    static Shared<Player> FindOpponent(std::string_view levelId);

    static void GetCardSpriteFromCard(const Card& card, Image& image, bool hideParent = false);
    /// The icon of a card type; throws for any other name.
    static void GetIconSpriteFromName(std::string_view name, Image& image, bool hideParent = false);
    static std::string GetAreaTitleById(const std::string& id);
    static void GetAreaImageById(const std::string& id, Image& image);
    static void GetEquipmentProfileFromId(int32_t id, Image& image, const Action& done = {});
    /// Empty outside 1 to 198.
    static std::string EquipmentProfileKey(int32_t id);
};

}  // namespace game
