#pragma once

#include <set>

#include "core/prelude.h"
#include "engine/platform/catalog_item.h"
#include "engine/platform/purchase_backend.h"
#include "engine/platform/purchasing.h"

namespace game {

class IAPNavigator;

/// Real-money purchases for one home scene. It starts when its page is first shown to a linked account: it signs in at
/// the backend, loads the catalogue and listens to the platform's store. A transaction is finished once the backend
/// has credited it, now or before, or has refused it; otherwise it is kept, and tried again whenever the page opens or
/// the home scene has the account again, each time after a longer wait.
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
    void Start();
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
    /// The transactions that the backend is being asked about.
    std::set<std::string> _validating;
};

}  // namespace game
