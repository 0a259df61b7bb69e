#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

struct HttpResponse;

/// A file on the content host.
struct ContentLocation {
    std::string Name;
    uint64_t Size = 0;
    std::string Sha256;
};
using ContentLocations = std::vector<ContentLocation>;

struct DownloadProgress {
    /// 0 to 1, by bytes.
    float Fraction = 0;
    bool IsDone = false;
    /// Set with `IsDone` when a file could not be fetched, checked or stored.
    bool HasFailed = false;
};

/// Content that is fetched from the deployment's `ContentUrl`; without that, all content is local.
///
///     GET <ContentUrl>/manifest.json
///         {"Files":[{"Name":"packs/extra.xml","Labels":["download"],"Size":1234,"Sha256":"<64 hex digits>"}]}
///     GET <ContentUrl>/<Name>
///
/// A name is made of letters, digits, '-', '_' and '.', in parts between slashes, none of which is empty or starts with
/// a dot; a manifest with any other name is refused. A file is stored only when whole and true to its digest, which is
/// checked off the main thread, as are the stored files. The XML files join the `ContentLibrary`, when they arrive and
/// at every later start.
class Downloads : public Service {
public:
    /// Has nowhere to store files, and so finds none to fetch.
    Downloads();
    explicit Downloads(std::filesystem::path folder);
    ~Downloads() override;

    /// Calls back in a later frame with the files that carry the label, or with nothing if the query failed, which is
    /// logged. Stored files that the host no longer lists are removed.
    void FindLocations(Component& owner, std::string label, std::function<void(std::optional<ContentLocations>)> done);
    /// Calls back in a later frame with the bytes of those files that are not stored yet, or have changed; with 0 if
    /// that could not be told, which is logged.
    void DownloadSize(const Object& owner, ContentLocations locations, std::function<void(uint64_t)> done);
    /// Fetches those files, until one fails or the owner goes.
    std::shared_ptr<const DownloadProgress> Download(const Object& owner, const ContentLocations& locations);

    void OnFrame() override;

private:
    struct Job;
    struct Check;

    void FetchNext(Job& job);
    static void Fail(Job& job, std::string_view why);
    void Store(const ContentLocation& location, const std::string& bytes) const;
    /// `work` returns what is left to do on the main thread.
    void OffMainThread(const Object& owner, std::function<Action()> work, Action failed);

    std::filesystem::path _folder;
    std::vector<std::unique_ptr<Job>> _jobs;
    std::vector<Check> _checks;
};

}  // namespace engine
