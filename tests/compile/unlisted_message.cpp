// Must not compile: a handler of a message class that has no line in the message list. The build's test
// MessageListTest.AClassWithNoLineFailsToCompile builds it and looks for the reason.

#include "core/registrar.h"

namespace model {

struct UnlistedModel : Message<UnlistedModel> {};

}  // namespace model

namespace game {

class UnlistedEvent : public ReplyEvent<model::UnlistedModel> {};

void AddUnlisted(Registrar& add) {
    add.Handlers.Add<UnlistedEvent>();
}

}  // namespace game
