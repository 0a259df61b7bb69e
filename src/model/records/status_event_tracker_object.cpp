/*
 * Scans the whole counter list on each call, so counters of one type stack in the sum.
 */
#include "model/records/status_event_tracker_object.h"

#include "model/values/arithmetic.h"

namespace model {

int32_t GetStatusEventIntValue(const StatusCounters& counters, StatusEventTrackerObjectType type) {
    // Added in 64 bits, so large values cannot wrap before the narrowing.
    int64_t sum = 0;
    for (const auto& counter : counters.Values())
        if (counter->Type == type) sum += counter->Value;
    return Saturate(sum);
}

bool GetStatusEventBoolValue(const StatusCounters& counters, StatusEventTrackerObjectType type) {
    return counters.Values().Any([type](const auto& counter) { return counter->Type == type; });
}

}  // namespace model
