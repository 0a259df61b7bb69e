#pragma once

#include <cstdint>

// The records and enumerations that other records and messages hold.
namespace model {

struct ArenaRecord;
struct Card;
struct Costume;
struct Deck;
struct Equipment;
struct GameEndElementExperienceObject;
struct Guild;
struct Hero;
struct HeroInn;
struct Leaderboard;
struct Player;
struct PlayerViewer;
struct Quest;
struct Reward;
struct SimpleHeroStats;
struct SimplePlayer;
struct Social;
struct Stat;
struct WorldBossRecord;

enum class BasicCurrency : int32_t;
enum class ColorLevel : int32_t;
enum class DeckId : int32_t;
enum class EquipType : int32_t;
enum class GuildAuthority : int32_t;
/// Its members are in model_type.h.
enum class ModelType : int32_t;
enum class QuestType : int32_t;
enum class Team : int32_t;

}  // namespace model
