#pragma once

#include <cstdint>

namespace standin {

class Realm;

/// What is left of the health that all players wear down together in a week.
int32_t WorldBossHealth(Realm& realm);

}  // namespace standin
