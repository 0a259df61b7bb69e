#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/catalog_item.h"
#include "engine/scene/world.h"

namespace engine {

/// Why the backend did not do as it was asked.
struct BackendError {
    /// Fit to log and to show.
    std::string Report;
    /// The receipt is good, and has been credited before.
    bool IsAlreadyRedeemed = false;
    /// The backend has judged the request and turned it down, so asking again would change nothing. Otherwise the
    /// failure is passing: no answer, a fault of the service, or an answer that says nothing.
    bool IsRefused = false;
};

/// Proof of a payment. The receipt and its signature are secrets: never log them.
struct PurchaseProof {
    std::string CurrencyCode;
    /// In hundredths of the currency.
    int64_t PurchasePrice = 0;
    std::string ReceiptJson;
    std::string Signature;
};

/// The hosted service that lists the real-money products and credits a player for a valid receipt. Callbacks run in a
/// later frame, and not at all once their owner has gone.
class PurchaseBackend : public Service {
public:
    /// Nothing for a success.
    using Failure = std::optional<BackendError>;
    using Done = std::function<void(const Failure&)>;
    using CatalogDone = std::function<void(const Failure&, std::vector<CatalogItem>)>;

    /// The world's service: a `WebPurchaseBackend` unless another was provided.
    static PurchaseBackend& Current();

    /// With a code from `SignIn`. The other calls act for that user.
    virtual void LogIn(const Object& owner, const std::string& serverAuthCode, Done done) = 0;
    virtual void GetCatalogItems(const Object& owner, CatalogDone done) = 0;
    virtual void ValidatePurchase(const Object& owner, const PurchaseProof& proof, Done done) = 0;
};

/// The desktop's backend. Each call is a POST of JSON under `PurchaseBackendUrl`:
///
///     /login     {"ServerAuthCode"}                                                    {"Session"}
///     /catalog   {"Session"}                                                           {"Catalog":[<CatalogItem>]}
///     /validate  {"Session","CurrencyCode","PurchasePrice","ReceiptJson","Signature"}  {"Credited":true}
///
/// Any other answer is a failure, which may carry {"Error":"<code>","Message":"<report>"}. A client error (4xx, other
/// than a time-out or too many requests) with a code is a refusal; the code "AlreadyRedeemed" says that the receipt was
/// credited before.
class WebPurchaseBackend final : public PurchaseBackend {
public:
    void LogIn(const Object& owner, const std::string& serverAuthCode, Done done) override;
    void GetCatalogItems(const Object& owner, CatalogDone done) override;
    void ValidatePurchase(const Object& owner, const PurchaseProof& proof, Done done) override;

private:
    std::string _session;
};

}  // namespace engine
