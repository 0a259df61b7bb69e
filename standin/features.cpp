#include "standin/features.h"

#include <algorithm>
#include <vector>

#include "model/messages/message_list.h"

namespace standin {

#define FEATURE_OF(number, name, Class, ...) __VA_OPT__(void Add##__VA_ARGS__(Realm& realm);)
#define NOTHING(...)
MESSAGE_LIST(FEATURE_OF, FEATURE_OF, NOTHING)

void AddFeatures(Realm& realm) {
    // The calendar's new day comes before the quest notices measure the account, and both before any handler's hooks.
    AddSite(realm);
    AddContentHost(realm);
    AddSignInService(realm);
    AddCalendar(realm);
    AddQuestNotices(realm);
    AddLoginRewards(realm);
    AddPurchaseServices(realm);

    // Then each feature of the message list, once, in the order of its first message.
    using Feature = void (*)(Realm&);
    std::vector<Feature> added;
    const auto add = [&](Feature feature) {
        if (std::ranges::find(added, feature) != added.end()) return;
        added.push_back(feature);
        feature(realm);
    };
#define ADD(number, name, Class, ...) __VA_OPT__(add(&Add##__VA_ARGS__);)
    MESSAGE_LIST(ADD, ADD, NOTHING)
}

}  // namespace standin
