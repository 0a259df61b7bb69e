#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/http.h"

namespace engine {

/// Answers requests from a table, in the next frame. An address that is not in it cannot be reached.
class ScriptedHttp : public Http {
public:
    /// Makes a new one the world's `Http`.
    static ScriptedHttp& Install() {
        return static_cast<ScriptedHttp&>(World::Provide<Http>(std::make_unique<ScriptedHttp>()));
    }

    std::map<std::string, HttpResponse> Answers;
    std::vector<HttpRequest> Requests;

private:
    void Carry(const std::shared_ptr<HttpTransfer>& transfer) override {
        const auto answer = Answers.find(Requests.emplace_back(transfer->Request).Url);
        transfer->Response = answer == Answers.end() ? HttpResponse{.Error = "unreachable"} : answer->second;
        transfer->IsDone = true;
    }
};

}  // namespace engine
