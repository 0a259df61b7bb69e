#pragma once

#include "model/messages/message_list.h"
#include "model/records/forward.h"

namespace model {

/// The number that a message carries under "ModelType". A request and its reply carry the same. Only code that names
/// a member includes this; the rest holds the type as declared in forward.h, and a class's number as
/// `LockEquipmentModel::ModelType`, so that a new message rebuilds little.
enum class ModelType : int32_t {
#define MODEL_TYPE(number, name, ...) name = number,
#define NO_MEMBER(...)
    MESSAGE_LIST(MODEL_TYPE, NO_MEMBER, MODEL_TYPE)
#undef MODEL_TYPE
#undef NO_MEMBER
};

}  // namespace model
