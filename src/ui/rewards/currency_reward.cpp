/*
 * Fills one reward icon with a picture, a count and a tap action. Reward records and inventory
 * items are routed to one of two fillers, one for gems and one for typed rewards, and both start
 * with Begin, which wipes the previous content. An empty picture key after the lookup means that
 * nothing was found. The tap action is built while filling, and only if a manager is set by then,
 * so SetManager has to come first.
 */
#include "ui/rewards/currency_reward.h"

#include "core/audio/audio_manager.h"
#include "core/helpers/text.h"
#include "core/scenes/manager.h"
#include "ui/heroes/hero_resource_holder.h"
#include "ui/prices/item_pictures.h"
#include "ui/viewers/basic_item_viewer.h"

namespace game {
namespace {

void PlayDropSound(RewardType type, MenuSFX& sounds) {
    using enum RewardType;
    switch (type) {
        case ArenaToken:
        case BookPack: return;
        case Gem:
        case GemPack: return sounds.PlayDropGem();
        case XpPotion:
        case FusionPotion:
        case StaminaOrb: return sounds.PlayDropBottle();
        case Exp:
        case Stamina:
        case Equipment:
        case Hero:
        case Card:
        case ClassCardPurple:
        case ClassCardOrange:
        case Book: return sounds.PlayDropCard();
        // A type not named above, including one added later, sounds like gold.
        default: return sounds.PlayDropGold();
    }
}

}  // namespace

void CurrencyReward::SetDataAsReward(const Reward& reward) {
    if (reward.Type != RewardType::Gem) {
        return SetDataAsInventory(reward.Type, reward.Quantity, reward.Level, false, reward.Identifier, reward.Color);
    }
    // At this level the gem colour is read from the identifier text. For other gems it comes from
    // the record's colour, or is Blue when that has no gem counterpart.
    if (reward.Level == BigGemLevel) {
        const GemColor color = ParseEnum<GemColor>(reward.Identifier).value_or(GemColor::None);
        return SetDataAsInventory(reward.Quantity, reward.Level, false, reward.Identifier, color);
    }
    const GemColor color = AsGemColor(reward.Color).value_or(GemColor::Blue);
    SetDataAsInventory(reward.Quantity, reward.Level, false, EnumName(color), color);
}

void CurrencyReward::SetDataAsInventory(int32_t quantity, int32_t level, bool showOne, std::string identifier,
                                        GemColor color) {
    // The record holds a ColorLevel, so a gem colour without a matching one is stored as White;
    // the picture and the tap action still use the gem colour itself.
    const auto rarity = static_cast<ColorLevel>(color);
    Begin({.Type = RewardType::Gem,
           .Quantity = quantity,
           .Identifier = std::move(identifier),
           .Level = level,
           .Color = AsGemColor(rarity) ? rarity : ColorLevel::White},
          showOne);
    Icon->SetPicture(GetGem(color, level));
    if (Icon->PictureKey().empty()) return LogWarning("no gem icon found color {} level {}", EnumName(color), level);
    if (_manager) OnClick = [manager = _manager, level, color] { manager->BasicItemViewerPanel->Show(level, color); };
}

void CurrencyReward::SetDataAsInventory(RewardType type, int32_t quantity, int32_t level, bool showOne,
                                        std::string identifier, ColorLevel color) {
    // The identifier is copied, not moved, because the hero branch below still parses it.
    Begin({.Type = type, .Quantity = quantity, .Identifier = identifier, .Level = level, .Color = color}, showOne);
    if (type == RewardType::Hero) return HeroResourceHolder::GetProfileFromId(ParseInt(identifier).value_or(0), *Icon);
    Icon->SetPicture(RewardPicture(type, level, color));
    if (Icon->PictureKey().empty()) LogWarning("There is no icon for the reward {} of level {}", EnumName(type), level);
    if (!_manager) return;
    OnClick = [manager = _manager, type, quantity, level, color] {
        manager->BasicItemViewerPanel->Show(type, quantity, level, color);
    };
}

void CurrencyReward::SetDataAsInventory(BasicCurrency item) {
    if (const auto gem = AsGem(item)) {
        SetDataAsInventory(1, gem->Level, true, EnumName(gem->Color), gem->Color);
    } else if (const auto book = AsBook(item)) {
        SetDataAsInventory(RewardType::Book, 1, book->Level, true, {}, book->Color);
    }
    Identifier = static_cast<int32_t>(item);
}

void CurrencyReward::SetData(std::string_view name) {
    Begin({}, false);
    if (name == "AdditionalDeck") Icon->SetPicture("Items/AdditionalDeck");
}

void CurrencyReward::OnPointerClick(const Press&) {
    // The copy keeps the closure alive while it runs, as refilling this icon sets OnClick to null
    // in Begin.
    const Action click = OnClick;
    if (!click) return;
    // The action may fill this icon with something else.
    const RewardType type = RewardData.Type;
    click();
    if (_manager) PlayDropSound(type, *_manager->AudioManager->MenuSFX);
}

std::string CurrencyReward::GetCheatCode() const {
    return fmt::format("<{}:{}>", Identifier, EnumName(Color));
}

// The record is stored first because the count is read from it. Quantity 1 gives an empty text
// without showOne and "1" with it. OnClick is cleared here, so OverrideOnClick has to be called
// after filling.
void CurrencyReward::Begin(Reward reward, bool showOne) {
    RewardData = std::move(reward);
    OnClick = nullptr;
    SetDarken(false);
    Icon->SetPicture({});
    Text->SetText(showOne || RewardData.Quantity > 1 ? ToCommaDelimiter(RewardData.Quantity) : "");
}

}  // namespace game
