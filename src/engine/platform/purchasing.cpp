/*
 * Runs a purchase from the product list through the dialog and the payment to the listener, and
 * keeps each paid transaction until it is finished. `Initialize` fills `_products`, without which
 * no purchase can start. `Pay` adds to `_pending`, which is written to the settings at each change
 * and read back by the constructor. Failures to buy are queued for `OnFrame`, which also hands a
 * new listener the transactions still pending.
 */
#include "engine/platform/purchasing.h"

#include <algorithm>
#include <utility>

#include "engine/platform/deployment.h"
#include "engine/platform/http.h"
#include "engine/platform/json_values.h"
#include "engine/platform/settings.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"

namespace engine {
namespace {

constexpr const char* PendingKey = "PENDING_TRANSACTIONS";

std::string PaymentUrl(std::string_view path) {
    return World::Get<Deployment>().Url("PaymentUrl", path);
}

// The body of a failed answer is not read, so an error page cannot pass for products or a receipt.
JsonValues ValuesOf(const HttpResponse& response) {
    return ReadJsonValues(response.IsSuccess() ? response.Body : "").value_or(JsonValues{});
}

template <class T>
T& Part(const Node& dialog, std::string_view id) {
    return Handle<Node> {
        dialog.FindNamed(id)
        } -> Get<T>();
}

}  // namespace

Purchasing& Purchasing::Current() {
    auto* service = World::Find<Purchasing>();
    return service ? *service : World::Provide<Purchasing>(std::make_unique<TestStore>());
}

TestStore::TestStore() {
    const auto saved = ReadJsonValues(World::Get<Settings>().GetString(PendingKey)).value_or(JsonValues{});
    for (JsonValues& entry : ReadJsonList(saved, "Pending")) {
        _pending.push_back({entry["Id"], entry["ProductId"], entry["Receipt"]});
    }
}

void TestStore::Listen(const Object& owner, IStoreListener& listener) {
    _listener = &listener;
    // The shared flag lets `Listener` see that the owner has gone without touching the listener
    // itself.
    _isOwnerAlive = owner.Lifetime();
    _isDeliveryDue = true;
}

void TestStore::Initialize(std::vector<std::string> productIds) {
    World::Get<Http>().Get(
        *this, PaymentUrl("products"), [this, ids = std::move(productIds)](const HttpResponse& list) {
            for (JsonValues& entry : ReadJsonList(ValuesOf(list), "Products")) {
                const auto price = ReadJsonNumber(entry["PriceMicros"]);
                // A product without a readable price, or one that was not asked for, is left out.
                if (!price || std::ranges::count(ids, entry["Id"]) == 0) continue;
                _products[entry["Id"]] = {entry["Id"], entry["Title"], entry["Currency"], *price};
            }
            // One usable product is enough. With none, the reason tells an answer that held
            // nothing usable from a request that failed.
            _isInitialized = !_products.empty();
            IStoreListener* listener = Listener();
            if (!listener) return;
            if (_isInitialized) return listener->OnInitialized();
            listener->OnInitializeFailed(list.IsSuccess() ? "NoProductsAvailable" : "PurchasingUnavailable");
        });
}

// One dialog is open at a time. Both refusals are queued by `Fail`, so the listener is not called
// from inside its own request.
void TestStore::InitiatePurchase(const std::string& productId) {
    const auto product = _products.find(productId);
    if (product == _products.end()) return Fail(productId, "ProductUnavailable");
    if (_dialog) return Fail(productId, "ExistingPurchasePending");
    ShowDialog(product->second);
}

void TestStore::ShowDialog(const Product& product) {
    Node& dialog = Instantiate("TestPaymentDialog", World::Current().Root());
    _dialog = dialog;
    // A price of 4990000 millionths gives 499 and shows as 4.99; 1050000 gives 105, and the
    // two-digit padding makes it 1.05.
    const int64_t price = product.PriceInHundredths();
    Part<Label>(dialog, "ProductTitle").SetText(product.Title);
    Part<Label>(dialog, "ProductPrice")
        .SetText(fmt::format("{}.{:02} {}", price / 100, price % 100, product.IsoCurrencyCode));
    // The action runs after this method has returned, so it holds its own copy of the id.
    Part<Button>(dialog, "Pay").SetAction(*this, [this, id = product.Id] {
        CloseDialog();
        Pay(id);
    });
    Part<Button>(dialog, "Cancel").SetAction(*this, [this, id = product.Id] {
        CloseDialog();
        Fail(id, "UserCancelled");
    });
}

void TestStore::CloseDialog() {
    // The handle is emptied as the dialog is destroyed, so a second call does nothing and a new
    // purchase can open its own dialog.
    if (_dialog) std::exchange(_dialog, nullptr)->Destroy();
}

void TestStore::Pay(const std::string& productId) {
    const auto paid = [this, productId](const HttpResponse& response) {
        JsonValues values = ValuesOf(response);
        const Transaction transaction{values["TransactionId"], productId, values["Receipt"]};
        // A failed request and an answer without an id both end here, and nothing is stored.
        if (transaction.Id.empty()) return Fail(productId, "PaymentDeclined");
        // The transaction is stored before it is delivered, so a run that ends during delivery
        // still finds it next time. `Deliver` gets the local copy, because the listener may finish
        // the transaction at once and erase the stored one.
        _pending.push_back(transaction);
        SavePending();
        Deliver(transaction);
    };
    World::Get<Http>().PostJson(*this, PaymentUrl("pay"), fmt::format(R"({{"ProductId":{}}})", QuoteJson(productId)),
                                paid);
}

void TestStore::Fail(std::string productId, std::string reason) {
    _failures.emplace_back(std::move(productId), std::move(reason));
}

void TestStore::Deliver(const Transaction& transaction) const {
    const auto product = _products.find(transaction.ProductId);
    // Without a listener nothing is lost: the transaction stays in `_pending` until the next
    // `Listen` makes a delivery due.
    if (IStoreListener* listener = Listener()) {
        Guarded("delivering a purchase", [&] {
            listener->ProcessPurchase(product == _products.end() ? nullptr : &product->second, transaction);
        });
    }
}

void TestStore::FinishTransaction(const std::string& transactionId) {
    // An unknown id erases nothing, so finishing a transaction twice does no harm.
    std::erase_if(_pending, [&](const Transaction& pending) { return pending.Id == transactionId; });
    SavePending();
}

void TestStore::SavePending() const {
    std::string list;
    for (const Transaction& pending : _pending) {
        list += fmt::format(R"({}{{"Id":{},"ProductId":{},"Receipt":{}}})", list.empty() ? "" : ",",
                            QuoteJson(pending.Id), QuoteJson(pending.ProductId), QuoteJson(pending.Receipt));
    }
    Settings& settings = World::Get<Settings>();
    settings.SetString(PendingKey, fmt::format(R"({{"Pending":[{}]}})", list));
    settings.Save();
}

void TestStore::OnFrame() {
    // The queue is emptied first, so a failure that a listener causes while being told of another
    // waits for the next frame and does not change the list being walked.
    const auto failures = std::exchange(_failures, {});
    if (!Listener()) return CloseDialog();
    for (const auto& [productId, reason] : failures) Listener()->OnPurchaseFailed(productId, reason);
    // The order of the tests matters: until the store is initialised the flag is not touched, so
    // the delivery stays due.
    if (!_isInitialized || !std::exchange(_isDeliveryDue, false)) return;
    // The loop walks a copy, since `FinishTransaction` may erase from `_pending` during a
    // delivery.
    for (const Transaction& transaction : std::vector(_pending)) Deliver(transaction);
}

}  // namespace engine
