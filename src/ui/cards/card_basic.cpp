/*
 * Draws a card in layers: the picture, then border and cooldown, then title, description and type
 * icon. Each `RefreshData` override runs its base first and adds its own part. `CardData` must be
 * set before any drawing, because it is dereferenced without a check.
 */
#include "ui/cards/card_basic.h"

#include "core/helpers/text.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "ui/equipment/equipment_face.h"
#include "ui/heroes/hero_resource_holder.h"

namespace game {

void CardBasic::RefreshData(Shared<Card> card) {
    CardData = std::move(card);
    // Virtual, so handing a card to a plain `CardBasic` reference still redraws everything that
    // the derived view shows.
    RefreshData();
}

void CardBasic::RefreshData(Shared<Card> card, IManager&) {
    // For a hero buff, `Identifier` is looked up as a hero's, and just the picture is drawn: the
    // overrides of `RefreshData` do not run.
    if (!HasFlag(card->StatusEffectType, StatusEffectType::HeroBuff)) return RefreshData(std::move(card));
    CardData = std::move(card);
    HeroResourceHolder::GetProfileFromId(CardData->Identifier, *Icon, HideParentOnSpawn);
    Init();
}

void CardBasic::RefreshData() {
    ResourceConsts::GetCardSpriteFromCard(*CardData, *Icon, HideParentOnSpawn);
    Init();
}

RichText CardBasic::ConvertDescription(std::string text) const {
    // Works on a copy, since the card is shared and its own description must stay as it is.
    Card described = *CardData;
    described.CardDescription = std::move(text);
    std::string markup = ReplaceAll(described.ConvertDescription(described.Color), "<i>", "<i><color=gold>");
    // The colour closes before the italics, so that the tags nest properly.
    markup = ReplaceAll(std::move(markup), "</i>", "</color></i>");
    return Rich(Markup::Trusted(markup));
}

// Each runs a copy, because the action may hand this view back to its pool, which clears it.

void CardBasic::OnTouch() {
    if (const Action action = OnClick) action();
}

void CardBasic::OnLongTouch() {
    if (const auto action = OnLongClick) action(*this);
}

void CardIcon::RefreshData() {
    CardBasic::RefreshData();
    Border->SetBorderColor(RarityBorderColor(CardData->Color));
    Cooldown->SetText(std::to_string(CardData->CooldownLeft));
}

void CardIcon::Describe(Image& type, Label& title, Label& description, bool hideParent) const {
    // The rarity colours are too dark to read as they are.
    const Color rarity = RarityBorderColor(CardData->Color);
    // Moves each channel 30% of the way to white: 0.5 becomes 0.5 * 0.7 + 0.3 = 0.65.
    const Vec3 ink = glm::mix(Vec3{rarity.R, rarity.G, rarity.B}, Vec3{1}, 0.3f);
    title.SetColor({ink.r, ink.g, ink.b, 1});
    const std::string text = Translate::KeyString(fmt::format("_card_{}", CardData->Identifier));
    // Translations spell a line break as a backslash and an n, which become a real one here.
    description.SetRichText(ConvertDescription(ReplaceAll(text, "\\n", "\n")));
    type.SetPicture("");
    // An unknown type is logged, and costs the card only its icon.
    Guarded("card type", [&] { ResourceConsts::GetIconSpriteFromName(EnumName(CardData->Type), type, hideParent); });
}

void CardDescriptive::RefreshData() {
    CardIcon::RefreshData();
    Title->SetText(TitleOf(*CardData));
    Describe(*Type, *Title, *Description, true);
    DescBorder->SetBorderColor(RarityBorderColor(CardData->Color));
}

std::string TitleOf(const Card& card) {
    if (Translate::Locale() == "en") return card.CardName;
    const std::string key = fmt::format("_card_title_{}", card.Identifier);
    const std::string title = Translate::KeyString(key);
    // Getting the key itself back means that there is no translation, so the card's own name is
    // used.
    return title == key ? card.CardName.Text() : title;
}

}  // namespace game
