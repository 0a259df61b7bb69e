/*
 * Turns each backend request into a JSON POST and its answer into a `Failure` or values. All three
 * requests go through `Call`, which sorts good answers from bad; the method's own callback then
 * picks out what it needs, and log-in and validation also check that it is there. Log-in must have
 * answered before the other two are sent, since they copy the stored session into their body.
 */
#include "engine/platform/purchase_backend.h"

#include <fmt/format.h>

#include <set>
#include <utility>

#include "engine/platform/deployment.h"
#include "engine/platform/http.h"
#include "engine/platform/json_values.h"

namespace engine {
namespace {

using Failure = PurchaseBackend::Failure;

/// Whether the status says that the receipt itself was judged and turned down. A refused sign-in or permission, a
/// time-out and a busy backend say nothing of the receipt, which may yet be credited.
bool IsRefusal(int status) {
    constexpr int unauthorised = 401, forbidden = 403, requestTimeout = 408, tooManyRequests = 429;
    // So 400 and 404 are refusals, while 401, 429 and 500 are not.
    return status >= 400 && status < 500 &&
           !std::set{unauthorised, forbidden, requestTimeout, tooManyRequests}.contains(status);
}

// Calls `done` with no failure only if the status is a success and the body can be read; a success
// with an unreadable body takes the failure path. On failure `done` gets an empty set of values,
// so callers can look up their keys the same way in both cases.
void Call(const Object& owner, std::string_view path, std::string body,
          std::function<void(const Failure&, JsonValues&)> done) {
    const auto answered = [done = std::move(done)](const HttpResponse& response) {
        auto read = ReadJsonValues(response.Body);
        if (response.IsSuccess() && read) return done(std::nullopt, *read);
        // A failed answer is read for its report alone.
        JsonValues values = read.value_or(JsonValues{});
        // A 400 with the code "AlreadyRedeemed" sets both flags. A 503 with that code sets only
        // the first, and a 400 without a code sets neither.
        const std::string report = values.contains("Message") ? values["Message"] : response.Describe();
        const std::string& code = values["Error"];
        JsonValues nothing;
        done(BackendError{report, code == "AlreadyRedeemed", !code.empty() && IsRefusal(response.Status)}, nothing);
    };
    World::Get<Http>().PostJson(owner, World::Get<Deployment>().Url("PurchaseBackendUrl", path), std::move(body),
                                answered);
}

/// An answer that lacks what it is for is a failure too.
Failure Unless(bool isComplete, const Failure& failure) {
    // An earlier failure is kept as it is, since its report says more than the general one.
    return failure || isComplete ? failure : BackendError{"The purchase service gave an incomplete answer."};
}

CatalogItem ReadItem(JsonValues& entry) {
    constexpr std::string_view prices = "VirtualCurrencyPrices.";
    CatalogItem item{entry["ItemId"], entry["DisplayName"], entry["ItemClass"], {}};
    for (const auto& [path, value] : entry) {
        // An entry "VirtualCurrencyPrices.AB" of 499 is stored as "AB" with 499. A value that is
        // no number, is negative or is above 4294967295 is skipped, and the item is kept without
        // that price.
        const auto price = path.starts_with(prices) ? ReadJsonNumber(value) : std::nullopt;
        if (!price || !std::in_range<uint32_t>(*price)) continue;
        item.VirtualCurrencyPrices[path.substr(prices.size())] = static_cast<uint32_t>(*price);
    }
    return item;
}

}  // namespace

PurchaseBackend& PurchaseBackend::Current() {
    auto* service = World::Find<PurchaseBackend>();
    return service ? *service : World::Provide<PurchaseBackend>(std::make_unique<WebPurchaseBackend>());
}

void WebPurchaseBackend::LogIn(const Object& owner, const std::string& serverAuthCode, Done done) {
    // The old session goes before the request is sent, so a failed log-in cannot leave the
    // previous user's session in use.
    _session.clear();
    Call(owner, "login", fmt::format(R"({{"ServerAuthCode":{}}})", QuoteJson(serverAuthCode)),
         [self = Handle{this}, done = std::move(done)](const Failure& failure, JsonValues& values) {
             self->_session = values["Session"];
             done(Unless(!self->_session.empty(), failure));
         });
}

void WebPurchaseBackend::GetCatalogItems(const Object& owner, CatalogDone done) {
    Call(owner, "catalog", fmt::format(R"({{"Session":{}}})", QuoteJson(_session)),
         [done = std::move(done)](const Failure& failure, JsonValues& values) {
             std::vector<CatalogItem> items;
             for (JsonValues& entry : ReadJsonList(values, "Catalog")) items.push_back(ReadItem(entry));
             done(failure, std::move(items));
         });
}

void WebPurchaseBackend::ValidatePurchase(const Object& owner, const PurchaseProof& proof, Done done) {
    // The price goes in as a bare number, so 499 stays 499, while each text is quoted by
    // `QuoteJson`.
    std::string body = fmt::format(
        R"({{"Session":{},"CurrencyCode":{},"PurchasePrice":{},"ReceiptJson":{},"Signature":{}}})", QuoteJson(_session),
        QuoteJson(proof.CurrencyCode), proof.PurchasePrice, QuoteJson(proof.ReceiptJson), QuoteJson(proof.Signature));
    Call(owner, "validate", std::move(body), [done = std::move(done)](const Failure& failure, JsonValues& values) {
        // After a failure the values are empty, so this test fails too, and `Unless` passes the
        // first failure on.
        done(Unless(values["Credited"] == "true", failure));
    });
}

}  // namespace engine
