#pragma once

#include "standin/battle/line_up.h"

namespace standin {

// Each writes a battle's outcome into the participant's account, and returns the message that reports it.
model::GameEndModel AwardVictory(const Level& level, const Participant& participant, const Commander& commander,
                                 int32_t turns);
model::GameEndModel RecordDefeat(const Level& level, const Participant& participant);

}  // namespace standin
