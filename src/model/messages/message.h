#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "model/json/json.h"
#include "model/messages/message_enums.h"
#include "model/messages/model_type.h"
#include "model/records/forward.h"

namespace model {

/// The codec of a class of the message table (message_table.cpp), where every message class must be listed.
const json::Codec& MessageCodec(const std::type_info& messageClass);

/// The base of a message class. Messages are aggregates: `TutorialSaveModel{.PlayerId = id, .Key = key}`.
template <class Derived, model::ModelType Constant>
struct Message {
    static constexpr model::ModelType ModelType = Constant;

    std::string JsonSerialize() const { return ToJson(static_cast<const Derived&>(*this)); }

    static const json::Codec& JsonCodec() { return MessageCodec(typeid(Derived)); }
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
