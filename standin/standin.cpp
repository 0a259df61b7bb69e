/*
 * Sets up the realm with its features, writes the deployment file that the game is started with,
 * and passes each Poll on to the realm.
 */
#include "standin/standin.h"

#include <fstream>

#include "model/json/json.h"
#include "standin/core/realm.h"
#include "standin/features.h"

namespace standin {

Standin::Standin(Options options) : _realm(std::make_unique<standin::Realm>(std::move(options))) {
    // A result that tests true means failure, and the constructor throws before creating the file.
    if (_realm->Transact([this] { AddFeatures(*_realm); })) throw std::runtime_error("The servers could not be set up");

    std::ofstream file(DeploymentFile());
    // The file has to exist before its permissions can be narrowed, and it is still empty then.
    std::filesystem::permissions(DeploymentFile(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    file << model::ToJson(_realm->Deployment) << std::endl;
    // The flush by std::endl lets a failed write show in the stream's state here.
    if (!file) throw std::runtime_error("Cannot write " + DeploymentFile().string());
}

Standin::~Standin() = default;

void Standin::Poll() {
    _realm->Poll();
}

std::filesystem::path Standin::DeploymentFile() const {
    return _realm->Options.DataDir / "deployment.json";
}

}  // namespace standin
