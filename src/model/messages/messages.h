#pragma once

// Every message class. Prefer the header of one topic where that is enough.
#include "model/messages/admin_messages.h"
#include "model/messages/battle_messages.h"
#include "model/messages/chat_messages.h"
#include "model/messages/collection_messages.h"
#include "model/messages/guild_messages.h"
#include "model/messages/lobby_messages.h"
#include "model/messages/progress_messages.h"
#include "model/messages/session_messages.h"
#include "model/messages/social_messages.h"
#include "model/messages/store_messages.h"
