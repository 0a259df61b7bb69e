#pragma once

#include "model/values/enums.h"

namespace model {

/// A side of the battlefield.
NAMED_ENUM(Team, Left, Right);

}  // namespace model
