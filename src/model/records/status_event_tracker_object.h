#pragma once

#include <cstdint>

#include "model/json/fields.h"
#include "model/values/concurrent_list.h"

namespace model {

NAMED_ENUM(StatusEventTrackerObjectType, CardReturnChance, CardLocked, IgnoreStatus, PushBack, CounterAttack,
           IsVigilent, IsMagicAttack, IgnoreMagicDamage, IgnorePhysicalDamage, TakeIncreasedPhysicalDamage,
           TakeIncreasedMagicDamage, Kite, LifeSteal, DrawAdditionalCard, RueKnockBackPassive, TimeFrozen, Taunt,
           Sanctuary, RandomStun, RandomSanctuary, RandomCounterAttack, RandomAttackTwice, RandomGamble, Reflect);

/// A status counter on a hero or a player in battle.
struct StatusEventTrackerObject {
    int32_t Identifier = 0;  // the effect that placed it
    int32_t Value = 0;       // its strength; a percent for the chances
    StatusEventTrackerObjectType Type{};

    FIELDS(Identifier, Value, Type)
};

using StatusCounters = ConcurrentList<Shared<StatusEventTrackerObject>>;

/// The sum of the values of the counters of one type.
int32_t GetStatusEventIntValue(const StatusCounters& counters, StatusEventTrackerObjectType type);
/// Whether there is a counter of one type.
bool GetStatusEventBoolValue(const StatusCounters& counters, StatusEventTrackerObjectType type);

}  // namespace model
