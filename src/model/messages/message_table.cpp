/*
 * Turns the message list into a type number, a JSON codec and a table entry for each listed class.
 * TypeOf is filled first, because the codecs, the entries and Message's ModelType all read it. The
 * codecs reach their field lists through MessageFields, which builds each at first use, so the
 * table itself can be a compile-time constant.
 */
#include "model/messages/message_table.h"

#include <algorithm>

#include "model/messages/messages.h"
#include "model/messages/model_type.h"
#include "model/records/card.h"
#include "model/records/character_equipment_model.h"
#include "model/records/costume.h"
#include "model/records/deck.h"
#include "model/records/equip_profile.h"
#include "model/records/equipment.h"
#include "model/records/experience_report.h"
#include "model/records/guild.h"
#include "model/records/hero.h"
#include "model/records/hero_inn.h"
#include "model/records/player.h"
#include "model/records/player_skill_tree.h"
#include "model/records/quest.h"
#include "model/records/rankings.h"
#include "model/records/simple_player.h"
#include "model/records/stats.h"

namespace model {
namespace {

// Each macro takes a line of the message list.
#define TYPE_OF(number, name, Class, ...) \
    template <>                           \
    constexpr ModelType TypeOf<Class> = ModelType::name;
#define ENTRY(number, name, Class, ...) Entry<Class>(#Class),
// Each item starts with a comma and a space so that the adjacent literals join into one;
// Declaration skips those first two characters.
#define DECLARATION(number, name, ...) ", " #name " = " #number
#define INSTANTIATION(number, name, Class, ...) template struct Message<Class>;
#define NOTHING(...)

/// The number of each class, from its line.
template <class T>
constexpr ModelType TypeOf = ModelType{-1};
// These specialisations must precede the first use of TypeOf for a class. A class without a line
// would keep -1.
MESSAGE_LIST(TYPE_OF, TYPE_OF, NOTHING)

/// The message's own keys with "ModelType" among them, which is written from the class and never read.
template <class T>
json::Fields DescribeMessage() {
    // Static because the field list keeps its address after this function returns.
    static constexpr json::Codec typeCodec{
        [](json::Writer& writer, const void*) { json::Write(writer, static_cast<int32_t>(TypeOf<T>)); }, nullptr};

    json::Fields fields;
    // A message without data, such as LevelUpModel, declares no FIELDS to fetch.
    if constexpr (!std::is_empty_v<T>) fields = json::FieldsOf<T>();
    auto position = fields.begin();
    // A KeysBeforeType of 2 makes the type the third key; without one it comes first. The count
    // must not exceed the class's own fields.
    if constexpr (requires { T::KeysBeforeType; }) position += T::KeysBeforeType;
    // The offset 0 stands for no member, since typeCodec ignores the pointer it is given.
    fields.insert(position, {"ModelType", ",\"ModelType\":", 0, &typeCodec});
    return fields;
}

template <class T>
const json::Fields& MessageFields() {
    static const json::Fields fields = DescribeMessage<T>();
    return fields;
}

template <class T>
constexpr json::Codec CodecOf{
    [](json::Writer& writer, const void* source) { json::WriteRecord(writer, MessageFields<T>(), source); },
    [](const json::Value& value, void* target) { json::ReadRecord(value, MessageFields<T>(), target); }};

template <class T>
constexpr MessageClass Entry(std::string_view name) {
    return {TypeOf<T>,
            name,
            &typeid(T),
            CodecOf<T>,
            [] { return ToJson(T{}); },
            [](std::string_view text) { return ToJson(FromJson<T>(text)); }};
}

constexpr MessageClass Classes[] = {MESSAGE_LIST(ENTRY, ENTRY, NOTHING)};

/// "Error = 0, GetStoryMode = 1, ...", as a NAMED_ENUM would declare them.
constexpr const char* Declaration = &MESSAGE_LIST(DECLARATION, NOTHING, DECLARATION)[2];

}  // namespace

template <class Derived>
const ModelType Message<Derived>::ModelType = TypeOf<Derived>;

template <class Derived>
const json::Codec& Message<Derived>::JsonCodec() {
    return CodecOf<Derived>;
}

// The member templates are defined only in this source file, so other files link against these
// instantiations. They must follow the definitions above.
MESSAGE_LIST(INSTANTIATION, INSTANTIATION, NOTHING)

const char* EnumDeclaration(ModelType) {
    return Declaration;
}

std::span<const MessageClass> MessageClasses() {
    return Classes;
}

const MessageClass* FindMessageClass(ModelType type) {
    // The search is linear, so list order decides which of the two Login classes is found.
    const auto* found = std::ranges::find(Classes, type, &MessageClass::Type);
    return found == std::end(Classes) ? nullptr : found;
}

}  // namespace model
