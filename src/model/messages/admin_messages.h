#pragma once

#include "model/messages/message.h"

namespace model {

/// The servers' story tables, for their administration.
struct GetStoryModeModel : Message<GetStoryModeModel> {
    List<Shared<Equipment>> EquipDb;
    List<Shared<Card>> CardDB;
    List<Shared<Player>> PlayerList;
    List<Shared<Hero>> HeroDB;

    FIELDS(EquipDb, CardDB, PlayerList, HeroDB)
};

/// Orders a backup of the servers' data.
struct SaveBackupModel : Message<SaveBackupModel> {};

/// The servers' quest tables, for their administration.
struct GetQuestsModel : Message<GetQuestsModel> {
    List<Shared<Equipment>> EquipDb;
    List<Shared<Quest>> QuestDb;

    FIELDS(EquipDb, QuestDb)
};

}  // namespace model
