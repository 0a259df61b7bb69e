/*
 * Lists, checks, fetches and stores the content files named by a manifest. Slow work, reading and
 * hashing files, goes through `OffMainThread`, which returns a closure that `OnFrame` runs on the
 * main thread once the thread is done. A download first finds out which files are missing, then
 * repeats fetch, check and store for one file at a time until none remain or one fails. `_jobs`
 * and `_checks` are touched on the main thread alone, while threads work on copies or on a shared
 * transfer.
 */
#include "engine/content/downloads.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <future>
#include <iterator>
#include <numeric>
#include <span>

#include "engine/content/content_library.h"
#include "engine/platform/deployment.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/json_values.h"
#include "engine/platform/log.h"
#include "engine/platform/shared_library.h"

namespace engine {
namespace {

// 512 MiB, or 536870912 bytes: the most a manifest may claim for one file. The claimed size in
// turn caps the request for that file.
constexpr uint64_t LargestFile = 512 << 20;

struct ManifestEntry {
    ContentLocation Location;
    std::vector<std::string> Labels;
};

// The added slashes let two searches cover every case: an empty name becomes "//", "a/" becomes
// "/a//", and "../a" becomes "/../a/", which contains "/.". "packs/extra.xml" passes.
bool IsSafeName(const std::string& name) {
    const auto isAllowed = [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '/';
    };
    const std::string enclosed = "/" + name + "/";
    return std::ranges::all_of(name, isAllowed) && enclosed.find("//") == std::string::npos &&
           enclosed.find("/.") == std::string::npos;
}

/// What is used of libcrypto, which only a download needs. Its functions may be called on any thread.
struct CryptoLibrary : SharedLibrary {
    CryptoLibrary() : SharedLibrary("libcrypto.so.3") {}

    IMPORTED(EVP_Digest);
    IMPORTED(EVP_sha256);
};

/// Takes as long as reading the bytes from memory several times over, so it is called off the main thread.
bool IsTrueTo(const ContentLocation& location, std::string_view bytes) {
    // Comparing sizes first spares hashing a file that cannot match.
    if (bytes.size() != location.Size) return false;
    // Made on the first call that gets this far and then shared; the language guarantees a single
    // initialisation even if two threads arrive together.
    static const CryptoLibrary crypto;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (crypto.EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, crypto.EVP_sha256(), nullptr) != 1) {
        throw ContentError("the digest could not be taken");
    }
    // Two digits per byte keep leading zeros, so 10 gives "0a". The listed digest may be in upper
    // case; one of another length is simply unequal.
    return std::ranges::equal(fmt::format("{:02x}", fmt::join(std::span{digest}.first(size), "")), location.Sha256,
                              [](char ours, unsigned char theirs) { return ours == std::tolower(theirs); });
}

/// Those of the files that are not stored in the folder as they should be.
ContentLocations MissingFrom(const std::filesystem::path& folder, ContentLocations locations) {
    std::erase_if(locations, [&](const ContentLocation& location) {
        const auto stored = ReadFile(folder / location.Name);
        return stored && IsTrueTo(location, *stored);
    });
    return locations;
}

uint64_t TotalSize(const ContentLocations& locations) {
    // The start value sets the type of the sum, so a plain 0 would add up in `int`.
    return std::accumulate(locations.begin(), locations.end(), uint64_t{0},
                           [](uint64_t sum, const ContentLocation& location) { return sum + location.Size; });
}

ManifestEntry ReadEntry(JsonValues& values, const std::string& prefix) {
    ManifestEntry entry{{.Name = values[prefix + "Name"], .Sha256 = values[prefix + "Sha256"]}};
    ContentLocation& location = entry.Location;
    if (!IsSafeName(location.Name)) throw ContentError(fmt::format("{:?} is not a safe name", location.Name));
    const std::string& size = values[prefix + "Size"];
    const auto parsed = std::from_chars(size.data(), size.data() + size.size(), location.Size);
    if (parsed.ec != std::errc{} || location.Size > LargestFile) throw ContentError(location.Name + " has a bad size");
    // Labels are numbered from 0, and the count read so far is the next number; the first gap ends
    // the list.
    while (auto label = values.extract(fmt::format("{}Labels.{}", prefix, entry.Labels.size()))) {
        entry.Labels.push_back(label.mapped());
    }
    return entry;
}

std::vector<ManifestEntry> ReadManifest(const HttpResponse& response) {
    if (!response.IsSuccess()) throw ContentError(response.Describe());
    auto values = ReadJsonValues(response.Body);
    if (!values) throw ContentError("the manifest is not a JSON object");
    std::vector<ManifestEntry> entries;
    // Names the next entry by the number already read: "Files.0.Name", "Files.1.Name" and so on.
    // An entry that is refused throws, and with it goes the whole manifest.
    while (values->contains(fmt::format("Files.{}.Name", entries.size()))) {
        entries.push_back(ReadEntry(*values, fmt::format("Files.{}.", entries.size())));
    }
    return entries;
}

void RemoveUnlisted(const std::filesystem::path& folder, const std::vector<ManifestEntry>& manifest) {
    std::error_code ignored;
    // Paths are collected first, so that nothing is deleted while the iterator is still walking
    // the folder.
    std::vector<std::filesystem::path> unlisted;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        const auto isThis = [&](const ManifestEntry& entry) { return folder / entry.Location.Name == file.path(); };
        if (file.is_regular_file() && std::ranges::none_of(manifest, isThis)) unlisted.push_back(file.path());
    }
    for (const auto& file : unlisted) std::filesystem::remove(file, ignored);
}

}  // namespace

/// One `Download`. Its requests and checks are its own, so they end with it.
struct Downloads::Job : Object {
    // Shared with the caller, who can still read the outcome after the job is erased.
    std::shared_ptr<DownloadProgress> Progress = std::make_shared<DownloadProgress>();
    // Belongs to whoever asked for the download. The job is itself the owner of its requests and
    // checks.
    std::shared_ptr<const bool> IsOwnerAlive;
    /// The last of them is being fetched.
    ContentLocations Remaining;
    // Shared, so that a running check keeps the received bytes alive even if the job goes.
    std::shared_ptr<const HttpTransfer> Transfer;
    uint64_t TotalBytes = 0;
};

/// Work on a thread of its own. What it leaves to do is done in a later frame, unless its owner has gone by then.
struct Downloads::Check {
    std::shared_ptr<const bool> IsOwnerAlive;
    // Comes from `std::async`, so destroying it blocks until the thread has finished.
    std::future<Action> Then;
    /// Instead of `Then`, when the work failed.
    Action Failed;
};

// Constructor and destructor are defined here because the vectors of `Job` and `Check` need the
// complete types.
Downloads::Downloads() = default;
Downloads::~Downloads() = default;

Downloads::Downloads(std::filesystem::path folder) : _folder(std::move(folder)) {
    // Files stored by earlier runs join the library here, before any download, so a newer file
    // added later hides its stored predecessor.
    World::Get<ContentLibrary>().AddFolder(_folder);
}

void Downloads::FindLocations(Component& owner, std::string label,
                              std::function<void(std::optional<ContentLocations>)> done) {
    const std::string url = World::Get<Deployment>().Url("ContentUrl", "manifest.json");
    if (url.empty() || _folder.empty()) {
        // Nothing to fetch is an empty list, not a failure, and is still reported in a later
        // frame.
        owner.Invoke(0, [done = std::move(done)] { done(ContentLocations{}); });
        return;
    }
    const auto answered = [folder = _folder, label = std::move(label),
                           done = std::move(done)](const HttpResponse& response) {
        std::vector<ManifestEntry> manifest;
        try {
            manifest = ReadManifest(response);
        } catch (const ContentError& error) {
            LogWarning("Could not list the downloadable content: {}", error.what());
            // Leaves before the removal below, so an unreadable manifest never costs stored files.
            return done(std::nullopt);
        }
        // Guarded, so that trouble with removing files does not keep the caller from its answer.
        Guarded("removing old content", [&] { RemoveUnlisted(folder, manifest); });
        ContentLocations locations;
        for (const ManifestEntry& entry : manifest) {
            if (std::ranges::count(entry.Labels, label) > 0) locations.push_back(entry.Location);
        }
        done(std::move(locations));
    };
    World::Get<Http>().Get(owner, url, answered);
}

void Downloads::DownloadSize(const Object& owner, ContentLocations locations, std::function<void(uint64_t)> done) {
    // Takes its copy of `done` before the work below moves the original away.
    const auto failed = [done] { done(0); };
    OffMainThread(
        owner,
        [folder = _folder, locations = std::move(locations), done = std::move(done)] {
            return [done, size = TotalSize(MissingFrom(folder, locations))] { done(size); };
        },
        failed);
}

std::shared_ptr<const DownloadProgress> Downloads::Download(const Object& owner, const ContentLocations& locations) {
    // The job lives on the heap, so this reference survives growth of `_jobs`. The closures that
    // hold it are run only while the job's lifetime flag is true.
    Job& job = *_jobs.emplace_back(std::make_unique<Job>());
    job.IsOwnerAlive = owner.Lifetime();
    OffMainThread(
        job,
        [this, &job, folder = _folder, locations] {
            return [this, &job, missing = MissingFrom(folder, locations)] {
                job.Remaining = missing;
                job.TotalBytes = TotalSize(missing);
                FetchNext(job);
            };
        },
        [&job] { Fail(job, "the stored files could not be checked"); });
    return job.Progress;
}

// Takes files from the back, so {a, b} fetches b and then a. With nothing missing, the job is
// complete at once.
void Downloads::FetchNext(Job& job) {
    if (job.Remaining.empty()) {
        *job.Progress = {.Fraction = 1, .IsDone = true};
        return;
    }
    const ContentLocation& location = job.Remaining.back();
    HttpRequest request{.Url = World::Get<Deployment>().Url("ContentUrl", location.Name), .MaxBytes = location.Size};
    // The callback reads `job.Transfer`, so it relies on this assignment having been made before
    // the answer arrives.
    job.Transfer = World::Get<Http>().Send(job, std::move(request), [this, &job](const HttpResponse& response) {
        if (!response.IsSuccess()) return Fail(job, response.Describe());
        // The transfer keeps the answer, which is not copied.
        OffMainThread(
            job,
            [this, &job, location = job.Remaining.back(), transfer = job.Transfer] {
                const bool isTrue = IsTrueTo(location, transfer->Response.Body);
                // Holds on to the transfer, since its body is still to be stored on the main
                // thread.
                return [this, &job, transfer, isTrue] {
                    if (!isTrue) return Fail(job, "it does not match its digest");
                    try {
                        Store(job.Remaining.back(), transfer->Response.Body);
                    } catch (const std::runtime_error& error) {
                        // Content that does not parse and files that cannot be written both end
                        // here, as `ContentError` and the filesystem's errors derive from this
                        // type.
                        return Fail(job, error.what());
                    }
                    // Removed only once stored: until then `Fail` takes the file's name from here,
                    // and `OnFrame` counts its bytes through the transfer.
                    job.Remaining.pop_back();
                    FetchNext(job);
                };
            },
            [&job] { Fail(job, "it could not be checked"); });
    });
}

void Downloads::Fail(Job& job, std::string_view why) {
    // Nothing remains yet when the first check of the stored files fails, so there is no file to
    // name.
    LogWarning("Could not download {}: {}", job.Remaining.empty() ? "content" : job.Remaining.back().Name, why);
    job.Progress->HasFailed = job.Progress->IsDone = true;
}

void Downloads::Store(const ContentLocation& location, const std::string& bytes) const {
    // Parsing comes before writing, so XML that is refused never reaches the folder, from which it
    // would be loaded at the next start.
    if (location.Name.ends_with(".xml")) World::Get<ContentLibrary>().AddXml(bytes, location.Name);
    MakePrivateFolder(_folder);
    WritePrivateFile(_folder / location.Name, bytes);
}

void Downloads::OffMainThread(const Object& owner, std::function<Action()> work, Action failed) {
    // A deferred task would never report itself ready, and `OnFrame` would wait for it forever;
    // the policy forces a real thread.
    _checks.push_back({owner.Lifetime(), std::async(std::launch::async, std::move(work)), std::move(failed)});
}

void Downloads::OnFrame() {
    // A check leaves the list only once its thread is done, since dropping it would wait for that. What is left to do
    // may start more.
    const auto split = std::stable_partition(_checks.begin(), _checks.end(), [](const Check& check) {
        return check.Then.wait_for(std::chrono::seconds{0}) != std::future_status::ready;
    });
    // Moved out of the member first, because the closures run below can append to `_checks`.
    std::vector<Check> done{std::make_move_iterator(split), std::make_move_iterator(_checks.end())};
    _checks.erase(split, _checks.end());
    for (Check& check : done) {
        if (!*check.IsOwnerAlive) continue;
        Action then;
        // `get` throws again what the work threw on its thread; `Failed` then takes the place of
        // the missing closure.
        if (!Guarded("checking content", [&] { then = check.Then.get(); })) then = std::move(check.Failed);
        Guarded("checked content", then);
    }
    // Comes after the closures, which hold references to their jobs. Erasing a job also ends its
    // lifetime, so its unfinished checks are later dropped without being run.
    std::erase_if(_jobs, [](const auto& job) { return job->Progress->IsDone || !*job->IsOwnerAlive; });
    for (const auto& job : _jobs) {
        const uint64_t fetching = job->Transfer ? job->Transfer->BytesReceived.load() : 0;
        // Of 1000 bytes with 400 still in `Remaining` and 150 of the current file received, 1000 -
        // 400 + 150 = 750, or 0.75. Until the first check is done all are 0, and the divisor of at
        // least 1 gives 0.
        const uint64_t received = job->TotalBytes - TotalSize(job->Remaining) + fetching;
        job->Progress->Fraction =
            static_cast<float>(received) / static_cast<float>(std::max<uint64_t>(job->TotalBytes, 1));
    }
}

}  // namespace engine
