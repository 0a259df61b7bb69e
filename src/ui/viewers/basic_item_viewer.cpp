/*
 * Fills one reusable panel with an item's icon, title and description, and optionally a price, a
 * button and a quantity stepper. Show picks the item and starts from Reset, which clears what the
 * previous item left. The methods that add a button must therefore come after Show, or Reset would
 * hide their work again. The chosen quantity lives in _multiCount, which the stepper changes and
 * the button passes to its action.
 */
#include "ui/viewers/basic_item_viewer.h"

#include "core/helpers/rules.h"
#include "core/scenes/manager.h"
#include "core/translation/translate.h"
#include "model/values/arithmetic.h"
#include "ui/prices/currency_holder.h"
#include "ui/prices/item_pictures.h"
#include "ui/rewards/currency_reward.h"

namespace game {
namespace {

// One row of the text table. Show finds it by reward type and, where Level is not 0, by level as
// well.
struct ItemTexts {
    RewardType Type;
    const char* Title;
    const char* Description;
    /// 0 for a row that holds at every level.
    int32_t Level = 0;
};

constexpr const char* EventText = "Event currency used to purchase items in the Event store.";

// The texts are also what Translate::String is given, so rewording one changes the lookup. No two
// rows fit the same type and level. A type without a row opens with an empty title and
// description.
constexpr ItemTexts Texts[]{
    {RewardType::Gold, "Gold", "Gold is the basic currency in Dunmarrow. Most actions require the use of gold."},
    {RewardType::Exp, "Experience", "Experience raises your heroes level!"},
    {RewardType::Stamina, "Stamina", "Stamina is required for entering most adventures and battles"},
    {RewardType::Diamonds, "Diamonds", "Diamonds are the premium currency in Dunmarrow."},
    {RewardType::BasicCardPackTicket, "Basic Card Pack Ticket", "Use this ticket to purchase one Basic Card Pack."},
    {RewardType::PremiumCardPackTicket, "Premium Card Pack Ticket",
     "Use this ticket to purchase one Premium Card Pack"},
    {RewardType::HeroTicket, "Hero Ticket", "Use this ticket to purchase one Hero."},
    {RewardType::XpPotion, "Small Experience Potion", "Gives one hero +50 experience. Can be used in the Heroes panel",
     1},
    {RewardType::XpPotion, "Medium Experience Potion",
     "Gives one hero +100 experience. Can be used in the Heroes panel", 2},
    {RewardType::XpPotion, "Large Experience Potion", "Gives one hero +250 experience. Can be used in the Heroes panel",
     3},
    {RewardType::XpPotion, "Extra Large Experience Potion",
     "Gives one hero +500 experience. Can be used in the Heroes panel", 4},
    {RewardType::CardFragment, "Card Fragment",
     "Card fragments are obtained by selling cards. Use Card Fragments in the Shop to purchase Card Pack Tickets"},
    {RewardType::VoidToken, "Void Token",
     "Void tokens can be obtained by challenging the Void. Exchange these tokens in the Misc shop."},
    {RewardType::GemPack, "Gem Pack", "Gives you one gem of a random color."},
    {RewardType::FusionPotion, "Fusion Potion",
     "An object that is consumed while fusing cards. It helps in the process to increase the success rate."},
    {RewardType::StaminaOrb, "Stamina Orb", "Use this to gain 50 stamina."},
    {RewardType::ClassCardPurple, "Class Card(Purple)",
     "Using this item will grant you a single class card of Purple quality."},
    {RewardType::ClassCardOrange, "Class Card(Orange)",
     "Using this item will grant you a single class card of Orange quality."},
    {RewardType::EquipmentFragment, "Equipment Fragment",
     "Equipment Fragments gained from destroying Special Set Equipment."},
    {RewardType::WorldBossToken, "World Boss Token", "Reward for challenging the World Boss."},
    {RewardType::Book, "Skill Book", "Skill books are used in the Heroes Panel to upgrade a heroes skill level."},
    {RewardType::VoidKeyPack, "Void Key Pack",
     "A pack containing 5 Void Keys. Can only be used if Void Keys remaining is zero."},
    {RewardType::VoidKey, "Void Key", "Void keys are used to enter the Void Hunt."},
    {RewardType::ArenaToken, "Arena Token", "Reward for challenging the Arena."},
    {RewardType::BookPack, "Book Pack", "Grants between 1 and 5 completely random books."},
    {RewardType::EventCurrencyCandle, "Witch's Candle", EventText},
    {RewardType::EventCurrencyCauldron, "Witch's Cauldron", EventText},
    {RewardType::EventCurrencyHat, "Witch's Hat", EventText},
};

}  // namespace

void BasicItemViewer::WireFields(Wirer& wirer) {
    WIRE(IconHolder, CostAndButton, MultiHolder, MainText, DescriptionText, MultiCountText);
    WIRE(CurrencyHolder, Button, MultiUp, MultiDown, CurrencyRewardTemplate);
}

void BasicItemViewer::Show(std::string_view type) {
    // Reset leaves both texts empty, so any type other than "AdditionalDeck" shows its icon
    // without words.
    Reset().SetData(type);
    if (type == "AdditionalDeck") {
        SetText(Translate::String("Additional Deck"),
                Translate::String("Purchase an additional deck to make switching cards and teams easier!"));
    }
    PanelBase::Show();
}

void BasicItemViewer::Show(int32_t level, GemColor color) {
    CurrencyReward& icon = Reset();
    icon.SetDataAsInventory(1, level, false, EnumName(color), color);
    // The icon has to be filled before its picture can be checked. A gem without a picture hides
    // the whole viewer, even if it was open with another item.
    if (icon.Icon->PictureKey().empty()) return SetActive(false);
    SetText(Translate::Format("{0} Gem", Translate::String(EnumName(color))), GetGemColorDescription(color, level));
    PanelBase::Show();
}

void BasicItemViewer::Show(int32_t level, std::string_view identifier, ColorLevel color) {
    // At this level the identifier names the gem's color, and a name that does not parse becomes
    // None. At other levels the color comes from the ColorLevel, and if that has no gem color the
    // viewer stays as it was.
    if (level == BigGemLevel) return Show(level, ParseEnum<GemColor>(identifier).value_or(GemColor::None));
    if (const auto gem = AsGemColor(color)) Show(level, *gem);
}

void BasicItemViewer::Show(RewardType type, int32_t quantity, int32_t level, ColorLevel color) {
    Reset().SetDataAsInventory(type, quantity, level, false, {}, color);
    for (const ItemTexts& row : Texts) {
        // An experience potion of level 2 passes over the level 1 row and takes "Medium Experience
        // Potion". At level 5 no potion row fits, and the texts stay empty.
        if (row.Type != type || (row.Level != 0 && row.Level != level)) continue;
        // A book's title is built from its color and level instead of the row's title, though its
        // description still comes from the row.
        std::string title = type == RewardType::Book ? GetSkillBookName(color, level) : Translate::String(row.Title);
        // The level follows the translated title, so a level 3 pack reads "Gem Pack 3" in English.
        if (type == RewardType::GemPack) title += fmt::format(" {}", level);
        SetText(std::move(title), Translate::String(row.Description));
    }
    PanelBase::Show();
}

void BasicItemViewer::SetText(std::string title, std::string message) const {
    MainText->SetText(std::move(title));
    DescriptionText->SetText(std::move(message));
}

std::string BasicItemViewer::GetSkillBookName(ColorLevel color, int32_t level) {
    static constexpr std::array sizes{"Novice", "Intermediate", "Advance", "Expert"};
    // Levels count from 0 here: 0 is "Novice" and 3 is "Expert". A negative level turns into a
    // huge unsigned number, so the single size test below catches it too, and the size is left
    // blank.
    const auto size = static_cast<size_t>(level);
    // The pattern comes from the translations and is known only at run time, hence fmt::runtime.
    // Its arguments are color, size and "Skill Book", in that order; a pattern that does not fit
    // them makes fmt throw.
    return fmt::format(fmt::runtime(Translate::KeyString("_skill_book_name")), Translate::String(EnumName(color)),
                       size < sizes.size() ? Translate::String(sizes.at(size)) : "", Translate::String("Skill Book"));
}

void BasicItemViewer::SetCostAndButton(int32_t cost, std::string_view currency, std::string btnName, Action action) {
    CurrencyHolder->Show(cost, currency);
    SetButton(std::move(btnName), std::move(action));
}

void BasicItemViewer::SetCostAndButton(int32_t cost, BasicCurrency currency, std::string btnName, Action action) {
    CurrencyHolder->Show(cost, currency);
    SetButton(std::move(btnName), std::move(action));
}

void BasicItemViewer::SetMultiQuantityCostAndButton(int32_t cost, std::string_view currency, std::string btnName,
                                                    IManager& manager, CountAction action) {
    CurrencyHolder->Show(cost, currency);
    // The currency is copied into a string because the view may be gone by the time of a tap. The
    // balance is read through the manager at each tap on MultiUp, so spending in between counts.
    // The 64-bit count keeps the product from overflowing: 50,000 * 50,000 is already past 32
    // bits.
    const auto affords = [cost, code = std::string{currency}, manager = Handle{manager}](int64_t count) {
        return manager->Player->GetCurrency(code) >= cost * count;
    };
    SetStepper(affords, std::move(btnName), std::move(action));
}

void BasicItemViewer::SetMultiQuantityCostAndButton(int32_t cost, BasicCurrency currency, std::string btnName,
                                                    IManager& manager, CountAction action) {
    CurrencyHolder->Show(cost, currency);
    const auto affords = [cost, currency, manager = Handle{manager}](int64_t count) {
        return manager->Player->GetBasicCurrency(currency) >= cost * count;
    };
    SetStepper(affords, std::move(btnName), std::move(action));
}

void BasicItemViewer::SetUseButton(int32_t cost, BasicCurrency currency, std::string btnName, IManager& manager,
                                   CountAction action) {
    // Show comes first because SetStepper takes the unit cost from the holder, even though the
    // price is then hidden. Reset makes the holder visible again for the next item.
    CurrencyHolder->Show(cost, currency);
    CurrencyHolder->SetActive(false);
    const auto holds = [currency, manager = Handle{manager}](int64_t count) {
        // Compares the quantity alone and not the cost: a player holding 3 can step up to 3.
        return manager->Player->GetBasicCurrency(currency) >= count;
    };
    SetStepper(holds, std::move(btnName), std::move(action));
}

// Returns the viewer to one unit, with no texts, button or stepper, and puts a fresh icon in place
// of the old. The returned icon belongs to IconHolder and lasts until the next Reset.
CurrencyReward& BasicItemViewer::Reset() {
    CurrencyHolder->SetActive(true);
    CostAndButton->SetActive(false);
    MultiHolder->SetActive(false);
    SetCount(1);
    SetText({}, {});
    IconHolder->DestroyChildren();
    return CurrencyRewardTemplate.Instantiate(*IconHolder);
}

void BasicItemViewer::SetButton(std::string caption, Action action) {
    // The button is shared by all items, so a disabled state from an earlier one must not carry
    // over.
    Button->SetInteractable(true);
    Button->SetText(std::move(caption));
    Button->SetAction(*this, std::move(action));
    CostAndButton->SetActive(true);
}

// Turns the plain button into one with a quantity. The caller supplies the test for stepping up
// and must have shown the price first, as the unit cost is read here.
void BasicItemViewer::SetStepper(std::function<bool(int64_t count)> allows, std::string caption, CountAction action) {
    // The unit cost is captured once, so each total is worked out from it and not from the amount
    // on display: at 200 a unit, going from 1 to 3 and back to 2 shows 400, 600, 400.
    const auto step = [this, unitCost = CurrencyHolder->Cost](int32_t by) {
        SetCount(_multiCount + by);
        CurrencyHolder->ShowAmount(SaturatingMultiply(unitCost, _multiCount));
    };
    MultiUp->SetAction(*this, [this, step, allows = std::move(allows)] {
        // Asks about the quantity after the step. Widening before the addition keeps the largest
        // 32-bit count from overflowing.
        if (allows(int64_t{_multiCount} + 1)) step(1);
    });
    MultiDown->SetAction(*this, [this, step] {
        // The quantity never steps below 1.
        if (_multiCount > 1) step(-1);
    });
    // Reads the quantity when tapped, so the action gets the latest one and not the 1 it started
    // from.
    SetButton(std::move(caption), [this, action = std::move(action)] { action(_multiCount); });
    MultiHolder->SetActive(true);
}

// Sets the number and its label together; Reset and the stepper both go through here, so the two
// agree.
void BasicItemViewer::SetCount(int32_t count) {
    _multiCount = count;
    MultiCountText->SetText(std::to_string(count));
}

}  // namespace game
