/*
 * Throws the NullError that dereferencing a null Shared ends in.
 */
#include "model/values/shared.h"

namespace model {

void ThrowNull() {
    throw NullError("A record that is null was used");
}

}  // namespace model
