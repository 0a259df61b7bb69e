#pragma once

#include <string>
#include <string_view>

#include "model/json/json.h"
#include "model/messages/message_enums.h"
#include "model/records/forward.h"

namespace model {

/// The names of the types, as `EnumName`, `ParseEnum` and `EnumValues` read them; from the message list.
const char* EnumDeclaration(ModelType);

/// The base of a message class. Messages are aggregates: `TutorialSaveModel{.PlayerId = id, .Key = key}`. The class's
/// line in message_list.h gives its number, and the message table (message_table.cpp) defines these members for it.
template <class Derived>
struct Message {
    static const model::ModelType ModelType;

    std::string JsonSerialize() const { return ToJson(static_cast<const Derived&>(*this)); }

    static const json::Codec& JsonCodec();
};

/// A received message, kept as the text it arrived in.
class BaseModel {
public:
    /// Parses the text again into a new message. Throws JsonError, or std::invalid_argument when no text is kept.
    template <class T>
    T GetJsonObject() const {
        return FromJson<T>(JsonString());
    }
    const std::string& JsonString() const;

protected:
    Shared<const std::string> _jsonString;
};

/// The header of a received message: its type, which may be a number that no member names.
class BaseModel2 : public BaseModel {
public:
    /// Throws JsonError.
    static BaseModel2 GetBaseObjectFromString(std::string text);

    model::ModelType ModelType{};

    FIELDS(ModelType)
};

}  // namespace model
