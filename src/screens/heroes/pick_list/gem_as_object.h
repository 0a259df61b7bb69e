#pragma once

#include "core/prelude.h"

namespace game {

/// One owned gem, as an item of a pick list.
struct GemAsObject : IFusableObject {
    explicit GemAsObject(BasicCurrency gem) : Currency(gem) {
        Identifier = static_cast<int32_t>(gem);
        ElementId = ++World::Get<Counter>().Last;
    }

    std::string GetCheatCode() const override { return std::string{EnumName(Currency)}; }

    BasicCurrency Currency;

private:
    struct Counter : Service {
        int32_t Last = 0;
    };
};

}  // namespace game
