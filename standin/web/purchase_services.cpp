// Stands in for the platform's store, which issues receipts, and for the backend, which credits each of them once.

#include <fmt/format.h>

#include <algorithm>

#include "model/json/json.h"
#include "model/records/player.h"
#include "model/values/strong_random.h"
#include "standin/accounts/wallet.h"
#include "standin/core/digest.h"
#include "standin/core/realm.h"
#include "standin/features.h"
#include "standin/web/sign_in_service.h"

namespace standin {
namespace {

using namespace model;
using Texts = Map<std::string>;

/// The product id of each receipt issued, and the account that each went to, under the receipt's digest.
constexpr const char* Issued = "IssuedReceipts";
// Validate looks only for the presence of an entry, which marks the receipt as spent.
constexpr const char* Redeemed = "RedeemedReceipts";

// Cents is the price in hundredths of a US dollar, and each listing derives its own unit from it:
// 499 becomes 4990000 in PriceMicros but stays 499 under RM.
struct DiamondPack {
    std::string_view Id;
    const char* Title;
    const char* Class;
    int32_t Diamonds;
    int32_t Cents;
};

// The texts are put into JSON without escaping, so none may hold a quote or a backslash. An Id is
// also saved with each receipt issued, so after a renaming the receipts not yet redeemed would
// match no pack.
constexpr DiamondPack Packs[]{
    {"vyr_iap_300d", "300 Diamonds", "Daily Gift", 300, 99},
    {"vyr_iap_600d", "600 Diamonds", "Handful", 600, 499},
    {"vyr_iap_6000d", "6,000 Diamonds", "Daily Purse", 6000, 1999},
    {"vyr_iap_10kd", "10,000 Diamonds", "Chest", 10000, 4999},
    {"vyr_iap_50kd", "50,000 Diamonds", "Hoard", 50000, 9999},
};

/// Whatever any of the calls may carry.
struct Call {
    String ProductId, ServerAuthCode, Session, CurrencyCode, ReceiptJson, Signature;
    int64_t PurchasePrice = 0;

    FIELDS(ProductId, ServerAuthCode, Session, CurrencyCode, ReceiptJson, Signature, PurchasePrice)
};

/// The identity that each session has proved.
struct BackendSessions {
    std::map<std::string, std::string> Identities;
};

// The pointer leads into Packs and so stays valid for the life of the program. It is null when no
// pack has exactly this id.
const DiamondPack* FindPack(std::string_view id) {
    const auto* pack = std::ranges::find(Packs, id, &DiamondPack::Id);
    return pack == std::end(Packs) ? nullptr : pack;
}

WebResponse Failure(const std::string& error, const std::string& message) {
    return {.Body = ToJson(Texts{{"Error", error}, {"Message", message}}), .Status = 400};
}

// Makes an object with a single array under the given name, holding what describe returns for each
// pack in the order of Packs. Doubled braces in the format string come out as single ones.
WebResponse ListPacks(std::string_view name, std::string (*describe)(const DiamondPack&)) {
    std::vector<std::string> entries;
    for (const DiamondPack& pack : Packs) entries.push_back(describe(pack));
    return {fmt::format(R"({{"{}":[{}]}})", name, fmt::join(entries, ","))};
}

std::string AsProduct(const DiamondPack& pack) {
    // The price is widened before it is multiplied, as anything above 214748 cents would overflow
    // 32 bits in micros.
    return fmt::format(R"({{"Id":"{}","Title":"{}","Currency":"USD","PriceMicros":{}}})", pack.Id, pack.Title,
                       int64_t{pack.Cents} * 10'000);
}

std::string AsCatalogItem(const DiamondPack& pack) {
    return fmt::format(R"({{"ItemId":"{}","DisplayName":"{}","ItemClass":"{}","VirtualCurrencyPrices":{{"RM":{}}}}})",
                       pack.Id, pack.Title, pack.Class, pack.Cents);
}

// The inner digest has a fixed length, so moving a character between the order and the signature
// changes the result. The order must come back byte for byte as it was issued: the same JSON with
// other spacing or key order has another digest.
std::string ReceiptDigest(const std::string& order, const std::string& signature) {
    return Sha256(Sha256(order) + signature);
}

// The receipt is JSON held as text within JSON. Its Payload is a text that parses to json and
// signature, and json is again a text, the order itself. Those two inner texts are what Validate
// expects as ReceiptJson and Signature.
WebResponse TakePayment(Realm& realm, const Call& call) {
    if (!FindPack(call.ProductId)) return Failure("UnknownProduct", "There is no such product.");
    const std::string id = NewGuid();
    const std::string signature = NewGuid();
    const std::string order = ToJson(Texts{
        {"orderId", id}, {"packageName", "dunmarrow"}, {"productId", call.ProductId}, {"purchaseToken", NewGuid()}});
    // Saved before the answer is made, so a receipt that reaches the client is already known to
    // Validate.
    realm.Database.SaveText(Issued, ReceiptDigest(order, signature), call.ProductId);
    const std::string payload = ToJson(Texts{{"json", order}, {"signature", signature}});
    const std::string receipt = ToJson(Texts{{"Store", "TestStore"}, {"TransactionID", id}, {"Payload", payload}});
    return {ToJson(Texts{{"TransactionId", id}, {"Receipt", receipt}})};
}

WebResponse LogIn(Realm& realm, const Call& call) {
    // This uses up the code even when no account turns out to be linked, so another attempt needs
    // a new code.
    const auto identity = realm.State<SignInService>().Redeem(call.ServerAuthCode);
    if (!identity || !realm.Accounts.FindByIdentity(*identity)) {
        return Failure("NotLinked", "No account is linked to that sign-in.");
    }
    const std::string session = NewGuid();
    realm.State<BackendSessions>().Identities[session] = *identity;
    return {ToJson(Texts{{"Session", session}})};
}

// A session holds an identity and not a player, so the account is looked up afresh on each call.
// An unknown session and an identity without an account both end in the same refusal.
PlayerRef CallerOf(Realm& realm, const Call& call) {
    const auto& identities = realm.State<BackendSessions>().Identities;
    const auto session = identities.find(call.Session);
    PlayerRef player = session == identities.end() ? nullptr : realm.Accounts.FindByIdentity(session->second);
    Require(!player.IsNull(), "Sign in first.");
    return player;
}

WebResponse ListCatalog(Realm& realm, const Call& call) {
    // Called only for its check that the caller has signed in; the catalogue is the same for
    // everyone.
    CallerOf(realm, call);
    return ListPacks("Catalog", AsCatalogItem);
}

WebResponse Validate(Realm& realm, const Call& call) {
    const PlayerRef player = CallerOf(realm, call);
    const std::string digest = ReceiptDigest(call.ReceiptJson, call.Signature);
    // The pack comes from what TakePayment saved under the digest. The ProductId in the call plays
    // no part here.
    const DiamondPack* pack = FindPack(realm.Database.LoadText(Issued, digest).value_or(""));
    // The price must be in cents, as in the catalogue: the pack of 600 diamonds needs 499, and the
    // 4990000 of the product list is refused.
    if (!pack || call.PurchasePrice != pack->Cents || call.CurrencyCode != "USD") {
        return Failure("InvalidReceipt", "The receipt is not valid.");
    }
    // The check goes by digest alone, so a receipt that one account has redeemed is refused to
    // every other account too.
    if (realm.Database.LoadText(Redeemed, digest)) {
        return Failure("AlreadyRedeemed", "The receipt has already been redeemed.");
    }
    realm.Database.SaveText(Redeemed, digest, player->AccountId);
    realm.KeepUp(player);
    Give(realm.Edit(player), Coin::Diamonds, pack->Diamonds);
    // Counts the receipts credited to this player for each pack, under the pack's id.
    ++player->DailyDungeonTracker[std::string{pack->Id}];
    return {R"({"Credited":true})"};
}

}  // namespace

void AddPurchaseServices(Realm& realm) {
    // Registers a handler that parses the body into a Call and passes it on. The handler keeps a
    // reference to the realm, which must outlive it, and its own copy of the function pointer,
    // since the parameter is gone once this returns.
    const auto post = [&realm](const std::string& path, WebResponse (*answer)(Realm&, const Call&)) {
        realm.Web.Post(
            path, [&realm, answer](const WebRequest& request) { return answer(realm, FromJson<Call>(request.Body)); });
    };
    realm.Web.Get("/payments/products", [](const WebRequest&) { return ListPacks("Products", AsProduct); });
    post("/payments/pay", TakePayment);
    post("/backend/login", LogIn);
    post("/backend/catalog", ListCatalog);
    post("/backend/validate", Validate);
    realm.Deployment["PaymentUrl"] = realm.Web.Url("/payments");
    realm.Deployment["PurchaseBackendUrl"] = realm.Web.Url("/backend");
}

}  // namespace standin
