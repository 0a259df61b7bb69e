/*
 * Unpacks a store receipt from the outside in: the purchase's Payload text, then that payload's
 * json text, with a JsonError at any level passing to the caller.
 */
#include "screens/store/diamonds/google_purchase.h"

#include "model/json/json.h"

namespace game {

PayloadData PayloadData::FromJson(std::string_view text) {
    auto payload = model::FromJson<PayloadData>(text);
    payload.JsonData = model::FromJson<game::JsonData>(payload.json);
    return payload;
}

GooglePurchase GooglePurchase::FromJson(std::string_view text) {
    auto purchase = model::FromJson<GooglePurchase>(text);
    purchase.PayloadData = game::PayloadData::FromJson(purchase.Payload);
    return purchase;
}

}  // namespace game
