#pragma once

#include "model/values/enums.h"

namespace model {

/// The stackable currencies and items. A player's count is stored under the member's name.
NAMED_ENUM(BasicCurrency, XpPotSmall, XpPotMedium, XpPotLarge, XpPotExtraLarge, CardFragment, VoidToken, GemGreenCircle,
           GemGreenTriangle, GemGreenSquare, GemGreenHexagon, GemRedCircle, GemRedTriangle, GemRedSquare, GemRedHexagon,
           GemBlueCircle, GemBlueTriangle, GemBlueSquare, GemBlueHexagon, GemPurpleCircle, GemPurpleTriangle,
           GemPurpleSquare, GemPurpleHexagon, GemBigGreen, GemBigRed, GemBigBlue, GemBigPurple, GemBigYellow,
           GemBigCyan, GemBigOrange, GemBigPink, GemBigBlue2, GemPack1, GemPack2, GemPack3, GemPack4, GemPack5,
           FusionPotion, StaminaOrb, ClassCardPurple, ClassCardOrange, EquipmentFragment, WorldBossToken, BookSmallRed,
           BookMediumRed, BookLargeRed, BookXlRed, BookSmallWhite, BookMediumWhite, BookLargeWhite, BookXlWhite,
           BookSmallBlue, BookMediumBlue, BookLargeBlue, BookXlBlue, BookSmallGreen, BookMediumGreen, BookLargeGreen,
           BookXlGreen, BookSmallPurple, BookMediumPurple, BookLargePurple, BookXlPurple, BookSmallYellow,
           BookMediumYellow, BookLargeYellow, BookXlYellow, VoidKeys, ArenaToken, BookPack, EventCurrencyCandle,
           EventCurrencyCauldron, EventCurrencyHat);

}  // namespace model
