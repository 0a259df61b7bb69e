#pragma once

#include "core/prelude.h"

namespace game {

/// The order that a receipt is for.
struct JsonData {
    String orderId, packageName, productId;
    int64_t purchaseTime = 0;
    int32_t purchaseState = 0;
    String purchaseToken;

    FIELDS(orderId, packageName, productId, purchaseTime, purchaseState, purchaseToken)
};

/// The order's text and the store's signature of it.
struct PayloadData {
    String json, signature;
    game::JsonData JsonData;

    FIELDS(json, signature)

    static PayloadData FromJson(std::string_view text);
};

/// A store receipt: three JSON objects, each a text inside the one before.
struct GooglePurchase {
    String Store, TransactionID, Payload;
    game::PayloadData PayloadData;

    FIELDS(Store, TransactionID, Payload)

    /// Throws `JsonError`.
    static GooglePurchase FromJson(std::string_view text);
};

}  // namespace game
