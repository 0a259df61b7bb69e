#pragma once

#include "model/values/date_time.h"

namespace standin {

/// The clock whose midnight starts a new day, as the client's countdowns expect.
model::DateTime ServerTime(model::DateTime instant = model::DateTime::UtcNow());

}  // namespace standin
