#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

/// A consumable of the platform's store.
struct Product {
    std::string Id;
    std::string Title;
    std::string IsoCurrencyCode;
    /// In millionths of the currency, so that a decimal price is exact.
    int64_t PriceMicros = 0;

    /// Any smaller fraction is dropped.
    int64_t PriceInHundredths() const { return PriceMicros / 10'000; }
};

/// A payment that has been made.
struct Transaction {
    std::string Id;
    std::string ProductId;
    /// A secret: never log it.
    std::string Receipt;
};

/// What the store reports, always in a later frame.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    /// `product` is null if the store does not know it. The transaction stays pending until it is finished.
    virtual void ProcessPurchase(const Product* product, const Transaction& transaction) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
    virtual void OnInitialized() = 0;
};

/// The platform's store. It is initialised once, and reports to one listener at a time.
class Purchasing : public Service {
public:
    /// The world's service: a `TestStore` unless another was provided.
    static Purchasing& Current();

    /// Replaces the listener, which is heard for as long as `owner` lives. Every pending transaction is delivered to it
    /// once the store is initialised.
    virtual void Listen(const Object& owner, IStoreListener& listener) = 0;
    virtual void Initialize(std::vector<std::string> productIds) = 0;
    virtual bool IsInitialized() const = 0;
    /// Whether a transaction waits to be finished, as far as the store knows; before it is initialised, as far as it
    /// has kept from earlier runs.
    virtual bool HasPending() const = 0;
    /// Runs the payment dialog.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Consumes a transaction, so that it is never delivered again.
    virtual void FinishTransaction(const std::string& transactionId) = 0;
};

/// The desktop's store, in which no money moves. Its dialog is the layout `TestPaymentDialog`, and pending transactions
/// are kept in the settings store.
///
///     GET  <PaymentUrl>/products                    {"Products":[{"Id","Title","Currency","PriceMicros"}]}
///     POST <PaymentUrl>/pay   {"ProductId":"<id>"}   {"TransactionId":"<id>","Receipt":"<text>"}
///
/// Any other answer is a failure, and so is a deployment without `PaymentUrl`.
class TestStore final : public Purchasing {
public:
    TestStore();

    void Listen(const Object& owner, IStoreListener& listener) override;
    void Initialize(std::vector<std::string> productIds) override;
    bool IsInitialized() const override { return _isInitialized; }
    bool HasPending() const override { return !_pending.empty(); }
    void InitiatePurchase(const std::string& productId) override;
    void FinishTransaction(const std::string& transactionId) override;

    void OnFrame() override;

private:
    /// Null once its owner has gone.
    IStoreListener* Listener() const { return _isOwnerAlive && *_isOwnerAlive ? _listener : nullptr; }
    void ShowDialog(const Product& product);
    void CloseDialog();
    void Pay(const std::string& productId);
    void Fail(std::string productId, std::string reason);
    void Deliver(const Transaction& transaction) const;
    void SavePending() const;

    IStoreListener* _listener = nullptr;
    std::shared_ptr<const bool> _isOwnerAlive;
    std::map<std::string, Product> _products;
    std::vector<Transaction> _pending;
    /// Product ids and reasons, to report in the next frame.
    std::vector<std::pair<std::string, std::string>> _failures;
    Handle<Node> _dialog;
    bool _isInitialized = false;
    bool _isDeliveryDue = false;
};

}  // namespace engine
