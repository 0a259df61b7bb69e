/*
 * Takes real-money purchases from sign-in to credited Diamonds. A start is a chain of callbacks:
 * the server auth code, the backend login, the catalogue, then the platform store, which reports
 * transactions to ProcessPurchase. The backend validates each one, and OnValidated finishes it or
 * keeps it for a later try. _hasStarted bars a second start while one runs or has succeeded, and a
 * failed login or catalogue load clears it; _isUnseen tells the callbacks whether the page is
 * waiting. The waits and kept ids live in a World service, apart from the component.
 */
#include "screens/store/diamonds/android_api.h"

#include <cmath>

#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"
#include "engine/platform/purchase_backend.h"
#include "engine/platform/sign_in.h"
#include "model/json/json.h"
#include "screens/store/diamonds/google_purchase.h"
#include "screens/store/diamonds/iap_navigator.h"

namespace game {
namespace {

using Failure = PurchaseBackend::Failure;

constexpr const char* LinkAccountText =
    "You must have a linked account to make in app purchases. Please link your account via in game settings under the "
    "account tab.";

constexpr const char* KeptText =
    "Your purchase could not be confirmed yet. It is kept, and the Diamonds will credit your account once it is.";

/// The first wait before a kept receipt is tried again; it doubles with each failure that follows, up to the longest.
constexpr double FirstRetrySeconds = 20;
constexpr double LongestRetrySeconds = 600;

/// The transactions that the backend could not confirm, for the whole run, and when they may next be tried.
struct KeptPurchases : Service {
    std::set<std::string> Transactions;
    int32_t Failures = 0;
    double NextTry = 0;

    // The exponent starts at 0, so no failure and one failure both wait 20 seconds. Two wait 40,
    // five wait 320, and six would give 640, which is cut to 600.
    void PutOff() {
        const double wait = FirstRetrySeconds * std::pow(2.0, std::max(Failures - 1, 0));
        NextTry = World::Current().UnscaledTime() + std::min(wait, LongestRetrySeconds);
    }
};

// Bad JSON at any level of the receipt gives nullopt.
std::optional<PayloadData> ReadReceipt(std::string_view receipt) {
    try {
        return GooglePurchase::FromJson(receipt).PayloadData;
    } catch (const JsonError&) {
        // Its message may quote the receipt.
        return std::nullopt;
    }
}

}  // namespace

void AndroidApi::OnCreate() {
    // The home scene has the account as it begins, and again after each load.
    if (MainScreenManager* home = GetNode().FindInParents<MainScreenManager>()) {
        home->AccountChanged.Add(*this, [this, home] { OnAccount(*home); });
    }
}

void AndroidApi::OnEnable() {
    if (_hasStarted) {
        // The page now waits for a start that began unseen.
        if (std::exchange(_isUnseen, false)) Navigator->SetLoadingScreen(true);
        // While a start is still running this returns at once, as the catalogue or the store is
        // not ready.
        return TryKeptAgain();
    }
    if (!Navigator->Manager->Player->IsLinkedAccount()) {
        // The player is asked once in this component's life, and later openings stay silent.
        // _hasStarted remains false, so the first opening after linking makes the start.
        if (!std::exchange(_hasAskedToLink, true)) Navigator->Announce(Translate::String(LinkAccountText));
        return;
    }
    Start(true);
}

void AndroidApi::OnAccount(MainScreenManager& home) {
    if (_hasStarted) return TryKeptAgain();
    // A transaction that an earlier home scene, or run, left unfinished.
    KeptPurchases& kept = World::Get<KeptPurchases>();
    // An unseen start is made only when the store holds something to confirm; otherwise the start
    // is left to the page's opening.
    if (!home.Player->IsLinkedAccount() || !Purchasing::Current().HasPending() ||
        World::Current().UnscaledTime() < kept.NextTry) {
        return;
    }
    // The wait is booked before the start, so account loads that soon follow are held back in
    // TryKeptAgain as well.
    kept.PutOff();
    // The page may not have been shown yet, and its Show is what otherwise sets Manager. Announce
    // and SetLoadingScreen go through it.
    Navigator->Manager = home;
    Start(false);
}

void AndroidApi::PutOffUnseenStart() {
    // With _hasStarted cleared, the page or an account load can start again. The failure is
    // counted before PutOff, which works out the wait from the count.
    _hasStarted = _isUnseen = false;
    KeptPurchases& kept = World::Get<KeptPurchases>();
    ++kept.Failures;
    kept.PutOff();
}

void AndroidApi::TryKeptAgain() {
    KeptPurchases& kept = World::Get<KeptPurchases>();
    // Transactions gets an id only when a validation ends without a clear answer, so on ordinary
    // openings there is nothing to do here.
    if (!IsInitialized() || kept.Transactions.empty() || World::Current().UnscaledTime() < kept.NextTry) return;
    kept.PutOff();
    Purchasing::Current().Listen(*this, *this);
}

void AndroidApi::Start(bool isSeen) {
    _hasStarted = true;
    // The callbacks read this when they run, by which time OnEnable may have cleared it because
    // the page was opened midway.
    _isUnseen = !isSeen;
    if (isSeen) Navigator->SetLoadingScreen(true);
    SignIn::Current().GetAnotherServerAuthCode(*this, false, [this](const std::string& code) { LogIn(code); });
}

void AndroidApi::LogIn(const std::string& serverAuthCode) {
    PurchaseBackend::Current().LogIn(*this, serverAuthCode, [this](const Failure& failure) {
        if (failure) {
            engine::LogWarning("{}", failure->Report);
            // If the page was opened since the start, the flag is already false and the failure is
            // announced as for a seen start.
            if (_isUnseen) return PutOffUnseenStart();
            // The page's next opening starts again.
            _hasStarted = false;
            Navigator->SetLoadingScreen(false);
            return Navigator->Announce(Translate::String(LinkAccountText));
        }
        LogInfo("Logged in");
        RefreshIAPItems();
    });
}

void AndroidApi::RefreshIAPItems() {
    PurchaseBackend::Current().GetCatalogItems(*this, [this](const Failure& failure, std::vector<CatalogItem> items) {
        if (failure) engine::LogWarning("{}", failure->Report);
        if (failure && _isUnseen) return PutOffUnseenStart();
        // Takes down the overlay only if the page was waiting for it. An unseen failure has
        // already returned, so the failure below belongs to a visible start, and clearing
        // _hasStarted lets the next opening try again.
        if (!std::exchange(_isUnseen, false)) Navigator->SetLoadingScreen(false);
        if (failure) {
            _hasStarted = false;
            return;
        }
        // Copied before the items are moved into ShowCatalog, because IsInitialized and
        // InitializePurchasing read Catalog.
        Catalog = items;
        LogInfo("RefreshIAPItems");
        Navigator->ShowCatalog(std::move(items), *this);
        InitializePurchasing();
    });
}

void AndroidApi::InitializePurchasing() {
    // The store outlives the scene, so each scene takes over its reports.
    Purchasing::Current().Listen(*this, *this);
    // A store that an earlier scene initialized only needs the new listener.
    if (IsInitialized()) return;
    std::vector<std::string> productIds;
    for (const CatalogItem& item : Catalog.value()) productIds.push_back(item.ItemId);
    LogInfo("InitializePurchasing");
    Purchasing::Current().Initialize(std::move(productIds));
}

bool AndroidApi::IsInitialized() const {
    // Both are needed: the store can be ready from an earlier scene while this component has no
    // catalogue yet.
    return Catalog && Purchasing::Current().IsInitialized();
}

void AndroidApi::BuyProductID(const std::string& productId) const {
    if (!IsInitialized()) return engine::LogWarning("IAP Service is not initialized!");
    Purchasing::Current().InitiatePurchase(productId);
}

void AndroidApi::OnInitialized() {
    LogInfo("IS INITIALIZED");
}

void AndroidApi::OnInitializeFailed(const std::string& reason) {
    LogInfo("OnInitializeFailed InitializationFailureReason:{}", reason);
}

void AndroidApi::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    LogInfo("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
}

void AndroidApi::ProcessPurchase(const Product* product, const Transaction& transaction) {
    if (!IsInitialized()) return;
    if (!product) return engine::LogWarning("Attempted to process purchase with unknown product. Ignoring");
    if (transaction.Receipt.empty())
        return engine::LogWarning("Attempted to process purchase with no receipt: ignoring");
    // Delivered again while its answer is awaited.
    if (_validating.contains(transaction.Id)) return;
    LogInfo("Processing transaction: {}", transaction.Id);
    const std::optional<PayloadData> payload = ReadReceipt(transaction.Receipt);
    if (!payload) return engine::LogWarning("The receipt of transaction {} cannot be read", transaction.Id);

    const PurchaseProof proof{product->IsoCurrencyCode, product->PriceInHundredths(), payload->json,
                              payload->signature};
    // Noted before the request, so that OnValidated finds the id to erase however soon the answer
    // comes.
    _validating.insert(transaction.Id);
    PurchaseBackend::Current().ValidatePurchase(
        *this, proof, [this, id = transaction.Id](const Failure& failure) { OnValidated(id, failure); });
}

void AndroidApi::OnValidated(const std::string& transactionId, const Failure& failure) {
    _validating.erase(transactionId);
    KeptPurchases& kept = World::Get<KeptPurchases>();
    // Neither credited nor refused: the outcome is open, so the transaction must stay unfinished
    // for the store to deliver it again.
    if (failure && !failure->IsAlreadyRedeemed && !failure->IsRefused) {
        // It may have been credited all the same; the store delivers it again, and the backend credits it once.
        LogInfo("Transaction {} is kept: {}", transactionId, failure->Report);
        ++kept.Failures;
        kept.PutOff();
        // insert tells whether the id is new, so the player hears of a kept transaction once,
        // however many retries fail.
        if (kept.Transactions.insert(transactionId).second) Navigator->Announce(Translate::String(KeptText));
        return;
    }
    // The backend has answered.
    kept.Failures = 0;
    kept.Transactions.erase(transactionId);
    // Finishing comes only after a definite answer, since a finished transaction is not delivered
    // again and could not be retried.
    Purchasing::Current().FinishTransaction(transactionId);
    // What is left as a failure is a refusal. An already redeemed transaction goes on to the
    // success message, because an earlier try credited it.
    if (failure && !failure->IsAlreadyRedeemed) {
        return Navigator->Announce(Translate::Format("Purchase Failed: {0}", failure->Report));
    }
    Navigator->Announce(Translate::String("Purchase was successful! The Diamonds should credit your account shortly."));
    Navigator->RefreshPlayerData();
}

}  // namespace game
