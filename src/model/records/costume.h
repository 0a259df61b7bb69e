#pragma once

#include <cstdint>

#include "model/json/fields.h"

namespace model {

/// Another look for one hero.
struct Costume {
    int32_t HeroId = 0;
    int32_t Identifier = 0;
    int32_t Price = 0;  // diamonds
    String Name;

    FIELDS(HeroId, Identifier, Price, Name)

    Shared<Costume> Copy() const { return Make<Costume>(*this); }
};

}  // namespace model
