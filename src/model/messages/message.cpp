/*
 * Reads a message's header first and keeps the text for a later full parse.
 */
#include "model/messages/message.h"

#include <stdexcept>

namespace model {

const std::string& BaseModel::JsonString() const {
    if (!_jsonString) throw std::invalid_argument("Missing argument _jsonString: this record holds no received text");
    return *_jsonString;
}

BaseModel2 BaseModel2::GetBaseObjectFromString(std::string text) {
    auto header = FromJson<BaseModel2>(text);
    // Moves the text away, so the header must be parsed before this.
    header._jsonString = Make<const std::string>(std::move(text));
    return header;
}

}  // namespace model
