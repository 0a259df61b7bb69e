#pragma once

// Every message, one line each: the number that it carries on the wire, its member of `ModelType`, its class, and
// the stand-in's feature that answers it, if the stand-in is asked it. A new message takes the next number. `ALSO`
// gives a second class to the number above it, and a `RESERVED` number has none.
//
// From this list come `ModelType` (model_type.h), the message table and the types' names (message_table.cpp), and the
// stand-in's features (standin/features.cpp). A class that has no line fails to compile where its handler is
// registered (core/registrar.h), and elsewhere to link, naming `Message<...>::ModelType`.
#define MESSAGE_LIST(MESSAGE, ALSO, RESERVED)                                              \
    MESSAGE(0, Error, ErrorModel)                                                          \
    MESSAGE(1, GetStoryMode, GetStoryModeModel)                                            \
    MESSAGE(2, SaveBackup, SaveBackupModel)                                                \
    RESERVED(3, LoadBackup)                                                                \
    MESSAGE(4, GetQuests, GetQuestsModel)                                                  \
    MESSAGE(5, Login, LoginModels::LoginModel, LoginRequests)                              \
    ALSO(5, Login, IdleModels::LoginModel, AccountLoad)                                    \
    MESSAGE(6, TokenConvert, TokenConvertModel)                                            \
    MESSAGE(7, VersionCheck, VersionCheckModel, LoginRequests)                             \
    MESSAGE(8, BigDataCard, BigDataCardModel)                                              \
    MESSAGE(9, BigDataEquip, BigDataEquipModel)                                            \
    MESSAGE(10, BigDataHero, BigDataHeroModel)                                             \
    MESSAGE(11, BigDataNpc, BigDataNpcModel)                                               \
    MESSAGE(12, BigDataQuest, BigDataQuestModel)                                           \
    MESSAGE(13, ConnectionState, ConnectionStateModel)                                     \
    MESSAGE(14, TutorialSave, TutorialSaveModel, ProfileRequests)                          \
    MESSAGE(15, CutsceneSave, CutsceneSaveModel, ProfileRequests)                          \
    MESSAGE(16, ResumePlayerProgress, ResumePlayerProgressModel, AccountLoad)              \
    MESSAGE(17, PurchaseCardPack, PurchaseCardPackModel, Store)                            \
    MESSAGE(18, ChangeUsername, ChangeUsernameModel, ProfileRequests)                      \
    MESSAGE(19, CurrencyStatus, CurrencyStatusModel)                                       \
    MESSAGE(20, CardCollectionRefresh, CardCollectionRefreshModel, DeckRequests)           \
    MESSAGE(21, HeroCollectionRefresh, HeroCollectionRefreshModel)                         \
    MESSAGE(22, EquipmentCollectionRefresh, EquipmentCollectionRefreshModel, HeroRequests) \
    MESSAGE(23, CombineCards, CombineCardsModel, Blacksmith)                               \
    MESSAGE(24, BatchCombine, BatchCombineModel, Blacksmith)                               \
    MESSAGE(25, UpdateActiveDeck, UpdateActiveDeckModel, DeckRequests)                     \
    MESSAGE(26, LevelUp, LevelUpModel)                                                     \
    MESSAGE(27, ClearPlayerEvents, ClearPlayerEventsModel, AccountLoad)                    \
    MESSAGE(28, QuestComplete, QuestCompleteModel, Claims)                                 \
    MESSAGE(29, QueueForPvp, QueueForPvpModel)                                             \
    MESSAGE(30, CombineEquipment, CombineEquipmentModel, Blacksmith)                       \
    MESSAGE(31, SellEquipment, SellEquipmentModel, EquipmentRequests)                      \
    MESSAGE(32, UpgradeEquipment, UpgradeEquipmentModel, EquipmentRequests)                \
    MESSAGE(33, ChangeMainHero, ChangeMainHeroModel, HeroRequests)                         \
    MESSAGE(34, PurchaseHero, PurchaseHeroModel, Store)                                    \
    MESSAGE(35, MultiplayerLobby, MultiplayerLobbyModel)                                   \
    MESSAGE(36, MultiplayerLobbyChangeHero, MultiplayerLobbyChangeHeroModel, Lobbies)      \
    MESSAGE(37, MultiplayerLobbyChangePlayer, MultiplayerLobbyChangePlayerModel, Lobbies)  \
    MESSAGE(38, MultiplayerLobbyError, MultiplayerLobbyErrorModel)                         \
    MESSAGE(39, MailClaim, MailClaimModel, Claims)                                         \
    MESSAGE(40, HeroExperiencePotion, HeroExperiencePotionModel, HeroRequests)             \
    MESSAGE(41, BulkSellEquipment, BulkSellEquipmentModel, InventoryRequests)              \
    MESSAGE(42, BulkSellCards, BulkSellCardsModel, InventoryRequests)                      \
    MESSAGE(43, PurchaseMiscStoreItem, PurchaseMiscStoreItemModel, Store)                  \
    MESSAGE(44, LockEquipment, LockEquipmentModel, EquipmentRequests)                      \
    MESSAGE(45, LinkAccount, LinkAccountModel, ProfileRequests)                            \
    MESSAGE(46, ModifyPlayerSkillTree, ModifyPlayerSkillTreeModel, InventoryRequests)      \
    MESSAGE(47, SellConsumableItem, SellConsumableItemModel, InventoryRequests)            \
    MESSAGE(48, UseConsumableItem, UseConsumableItemModel, Consumables)                    \
    MESSAGE(49, DailyLoginReward, DailyLoginRewardModel)                                   \
    MESSAGE(50, Social, SocialModel, PlayerLists)                                          \
    MESSAGE(51, Leaderboard, LeaderboardModel, PlayerLists)                                \
    MESSAGE(52, WorldBossRecords, WorldBossRecordsModel, Rankings)                         \
    MESSAGE(53, ViewPlayer, ViewPlayerModel, PlayerLists)                                  \
    MESSAGE(54, PurchaseAdditionalDecks, PurchaseAdditionalDecksModel, Store)              \
    MESSAGE(55, ReforgeEquipment, ReforgeEquipmentModel, Blacksmith)                       \
    MESSAGE(56, GemFuse, GemFuseModel, Blacksmith)                                         \
    MESSAGE(57, HeroInnAccept, HeroInnAcceptModel, InnRequests)                            \
    MESSAGE(58, HeroInnDonate, HeroInnDonateModel, InnRequests)                            \
    MESSAGE(59, PurchaseCostume, PurchaseCostumeModel, Store)                              \
    MESSAGE(60, ChangeCostume, ChangeCostumeModel, Store)                                  \
    MESSAGE(61, MissionClaim, MissionClaimModel, Claims)                                   \
    MESSAGE(62, UpgradeHeroSkill, UpgradeHeroSkillModel, HeroRequests)                     \
    MESSAGE(63, EquipmentProfileAction, EquipmentProfileActionModel, HeroRequests)         \
    MESSAGE(64, ArenaRecords, ArenaRecordsModel, Rankings)                                 \
    MESSAGE(65, CreateGuild, CreateGuildModel, Guilds)                                     \
    MESSAGE(66, GuildPromoteUser, GuildPromoteUserModel, Guilds)                           \
    MESSAGE(67, GuildChangeMessage, GuildChangeMessageModel, Guilds)                       \
    MESSAGE(68, GetGuild, GetGuildModel, Guilds)                                           \
    MESSAGE(69, GetAllGuilds, GetAllGuildsModel, Guilds)                                   \
    MESSAGE(70, GetAllRecruitingGuilds, GetAllRecruitingGuildsModel)                       \
    MESSAGE(71, ApplyToGuild, ApplyToGuildModel, Guilds)                                   \
    MESSAGE(72, AddToGuild, AddToGuildModel, Guilds)                                       \
    MESSAGE(73, LeaveGuild, LeaveGuildModel, Guilds)                                       \
    MESSAGE(74, KickFromGuild, KickFromGuildModel, Guilds)                                 \
    MESSAGE(75, DisbandGuild, DisbandGuildModel, Guilds)                                   \
    MESSAGE(76, CreateGame, CreateGameModel, BattleServer)                                 \
    MESSAGE(77, GameCreated, GameCreatedModel, BattleServer)                               \
    MESSAGE(78, EndTurn, EndTurnModel, BattleServer)                                       \
    MESSAGE(79, CardActivated, CardActivatedModel, BattleServer)                           \
    MESSAGE(80, CardDeactivated, CardDeactivatedModel)                                     \
    MESSAGE(81, StartTurn, StartTurnModel)                                                 \
    MESSAGE(82, UnitDied, UnitDiedModel)                                                   \
    MESSAGE(83, GameEnd, GameEndModel)                                                     \
    MESSAGE(84, UnitAttack, UnitAttackModel)                                               \
    MESSAGE(85, UnitMove, UnitMoveModel)                                                   \
    MESSAGE(86, SpawnHero, SpawnHeroModel, BattleServer)                                   \
    MESSAGE(87, UpdateHeroHand, UpdateHeroHandModel)                                       \
    MESSAGE(88, UpdateHand, UpdateHandModel)                                               \
    MESSAGE(89, StatusEffect, StatusEffectModel)                                           \
    MESSAGE(90, HealHero, HealHeroModel)                                                   \
    MESSAGE(91, IndependentParticleTrigger, IndependentParticleTriggerModel)               \
    MESSAGE(92, IsHeroMagicAttack, IsHeroMagicAttackModel)                                 \
    MESSAGE(93, SendSimpleHeroStats, SendSimpleHeroStatsModel)                             \
    MESSAGE(94, BugEncountered, BugEncounteredModel, ProfileRequests)                      \
    MESSAGE(95, ConnectToChannel, ConnectToChannelModel, ChatServer)                       \
    MESSAGE(96, SendMessage, SendMessageModel, ChatServer)                                 \
    MESSAGE(97, UpdatePlayerState, UpdatePlayerStateModel, ChatServer)                     \
    MESSAGE(98, InvitePlayerToParty, InvitePlayerToPartyModel, ChatServer)                 \
    RESERVED(99, AnnounceRareCard)                                                         \
    RESERVED(100, AnnounceTeardown)                                                        \
    RESERVED(101, Announce)                                                                \
    RESERVED(102, Heartbeat)                                                               \
    RESERVED(103, AdminConnection)                                                         \
    MESSAGE(104, UnitDespawn, UnitDespawnModel)                                            \
    MESSAGE(105, GetChannelOccupants, GetChannelOccupantsModel)
