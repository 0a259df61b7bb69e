#pragma once

namespace standin {

class Realm;

/// Registers every handler, hook and timer. A feature is one file with one function, `void AddStore(Realm& realm)`.
/// One that answers messages is named on their lines of the message list (src/model/messages/message_list.h), which
/// declares and calls it; the others are declared here and called first, in this order.
void AddFeatures(Realm& realm);

void AddSite(Realm& realm);
void AddContentHost(Realm& realm);
void AddSignInService(Realm& realm);
void AddCalendar(Realm& realm);
void AddQuestNotices(Realm& realm);
void AddLoginRewards(Realm& realm);
void AddPurchaseServices(Realm& realm);

}  // namespace standin
