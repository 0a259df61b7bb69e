#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "model/json/codec.h"
#include "model/records/forward.h"

namespace model {

/// One message class, for code that treats them all alike.
struct MessageClass {
    ModelType Type;
    std::string_view Name;
    const std::type_info* Class;
    json::Codec Codec;

    /// The text of a message with nothing set.
    std::string (*NewText)();
    /// Reads the text into a message of this class and writes that again. Throws JsonError.
    std::string (*Rewrite)(std::string_view text);
};

/// Every message class, in order of type. Login has two classes, and six reserved types have none.
std::span<const MessageClass> MessageClasses();

/// The first class of that type, or null.
const MessageClass* FindMessageClass(ModelType type);

}  // namespace model
