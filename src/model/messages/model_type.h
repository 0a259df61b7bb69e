#pragma once

#include "model/values/enums.h"

namespace model {

/// The number that a message carries under "ModelType". A request and its reply carry the same.
// clang-format off
NAMED_ENUM(ModelType,
    Error = 0, GetStoryMode = 1, SaveBackup = 2,
    LoadBackup = 3, GetQuests = 4, Login = 5,
    TokenConvert = 6, VersionCheck = 7, BigDataCard = 8,
    BigDataEquip = 9, BigDataHero = 10, BigDataNpc = 11,
    BigDataQuest = 12, ConnectionState = 13, TutorialSave = 14,
    CutsceneSave = 15, ResumePlayerProgress = 16, PurchaseCardPack = 17,
    ChangeUsername = 18, CurrencyStatus = 19, CardCollectionRefresh = 20,
    HeroCollectionRefresh = 21, EquipmentCollectionRefresh = 22, CombineCards = 23,
    BatchCombine = 24, UpdateActiveDeck = 25, LevelUp = 26,
    ClearPlayerEvents = 27, QuestComplete = 28, QueueForPvp = 29,
    CombineEquipment = 30, SellEquipment = 31, UpgradeEquipment = 32,
    ChangeMainHero = 33, PurchaseHero = 34, MultiplayerLobby = 35,
    MultiplayerLobbyChangeHero = 36, MultiplayerLobbyChangePlayer = 37, MultiplayerLobbyError = 38,
    MailClaim = 39, HeroExperiencePotion = 40, BulkSellEquipment = 41,
    BulkSellCards = 42, PurchaseMiscStoreItem = 43, LockEquipment = 44,
    LinkAccount = 45, ModifyPlayerSkillTree = 46, SellConsumableItem = 47,
    UseConsumableItem = 48, DailyLoginReward = 49, Social = 50,
    Leaderboard = 51, WorldBossRecords = 52, ViewPlayer = 53,
    PurchaseAdditionalDecks = 54, ReforgeEquipment = 55, GemFuse = 56,
    HeroInnAccept = 57, HeroInnDonate = 58, PurchaseCostume = 59,
    ChangeCostume = 60, MissionClaim = 61, UpgradeHeroSkill = 62,
    EquipmentProfileAction = 63, ArenaRecords = 64, CreateGuild = 65,
    GuildPromoteUser = 66, GuildChangeMessage = 67, GetGuild = 68,
    GetAllGuilds = 69, GetAllRecruitingGuilds = 70, ApplyToGuild = 71,
    AddToGuild = 72, LeaveGuild = 73, KickFromGuild = 74,
    DisbandGuild = 75, CreateGame = 76, GameCreated = 77,
    EndTurn = 78, CardActivated = 79, CardDeactivated = 80,
    StartTurn = 81, UnitDied = 82, GameEnd = 83,
    UnitAttack = 84, UnitMove = 85, SpawnHero = 86,
    UpdateHeroHand = 87, UpdateHand = 88, StatusEffect = 89,
    HealHero = 90, IndependentParticleTrigger = 91, IsHeroMagicAttack = 92,
    SendSimpleHeroStats = 93, BugEncountered = 94, ConnectToChannel = 95,
    SendMessage = 96, UpdatePlayerState = 97, InvitePlayerToParty = 98,
    AnnounceRareCard = 99, AnnounceTeardown = 100, Announce = 101,
    Heartbeat = 102, AdminConnection = 103, UnitDespawn = 104,
    GetChannelOccupants = 105);
// clang-format on

}  // namespace model
