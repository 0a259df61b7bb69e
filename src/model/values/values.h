#pragma once

// The value types that records are made of.
#include <cstdint>

#include "model/values/date_time.h"
#include "model/values/enums.h"
#include "model/values/list.h"
#include "model/values/map.h"
#include "model/values/nullable_string.h"
#include "model/values/shared.h"
