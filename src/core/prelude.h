#pragma once

// What nearly every file of the game uses. It is precompiled, so keep it to headers that seldom change.

#include "engine/content/element.h"
#include "engine/platform/log.h"
#include "engine/scene/event.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/wirer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/fill_bar.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/virtual_list.h"
#include "model/messages/message.h"
#include "model/records/card.h"
#include "model/records/equipment.h"
#include "model/records/hero.h"
#include "model/records/player.h"
#include "model/transport/transport.h"
#include "model/values/values.h"

namespace game {
using namespace engine;
using namespace model;
}  // namespace game

/// The body of a `void WireFields(Wirer& wirer)` that is defined in a source file; see `WIRED`. For classes that hold
/// many others, whose headers would otherwise have to be included wherever the class is registered.
#define WIRE(...) wirer.Wire(#__VA_ARGS__, __VA_ARGS__)
