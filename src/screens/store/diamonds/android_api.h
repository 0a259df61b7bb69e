#pragma once

#include <set>

#include "core/prelude.h"
#include "engine/platform/catalog_item.h"
#include "engine/platform/purchase_backend.h"
#include "engine/platform/purchasing.h"

namespace game {

class IAPNavigator;
class MainScreenManager;

/// Real-money purchases for one home scene. It starts when its page is first shown to a linked account, and again at
/// the next showing if the backend failed that start: it signs in at the backend, loads the catalogue and listens to
/// the platform's store. A transaction is finished once the backend
/// has credited it, now or before, or has refused it; otherwise it is kept, and tried again whenever the page opens or
/// the home scene has the account again, each time after a longer wait. While the store holds a transaction left
/// unfinished by an earlier home scene or run, each account load starts it unseen once that wait is over, so that the
/// page need not be opened.
class AndroidApi : public Component, public IStoreListener {
public:
    void BuyProductID(const std::string& productId) const;
    bool IsInitialized() const;

    Handle<IAPNavigator> Navigator;
    WIRED(Navigator)

    std::optional<std::vector<CatalogItem>> Catalog;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAccount(MainScreenManager& home);
    /// Unseen, it neither shows the overlay nor announces a failure, and is made again later.
    void Start(bool isSeen);
    /// Leaves the next start to the page, or to a later account load once the wait is over.
    void PutOffUnseenStart();
    /// Has the store deliver its pending transactions again, if one is kept and its wait is over.
    void TryKeptAgain();
    void LogIn(const std::string& serverAuthCode);
    void RefreshIAPItems();
    void InitializePurchasing();

    void OnInitializeFailed(const std::string& reason) override;
    void ProcessPurchase(const Product* product, const Transaction& transaction) override;
    void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;
    void OnInitialized() override;
    void OnValidated(const std::string& transactionId, const PurchaseBackend::Failure& failure);

    bool _hasStarted = false;
    bool _hasAskedToLink = false;
    /// While a start is under way that the page has not been shown for.
    bool _isUnseen = false;
    /// The transactions that the backend is being asked about.
    std::set<std::string> _validating;
};

}  // namespace game
