#include "engine/content/downloads.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <numeric>

#include "engine/content/content_library.h"
#include "engine/content/sha256.h"
#include "engine/platform/deployment.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/json_values.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr uint64_t LargestFile = 512 << 20;

struct ManifestEntry {
    ContentLocation Location;
    std::vector<std::string> Labels;
};

bool IsSafeName(const std::string& name) {
    const auto isAllowed = [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '/';
    };
    const std::string enclosed = "/" + name + "/";
    return std::ranges::all_of(name, isAllowed) && enclosed.find("//") == std::string::npos &&
           enclosed.find("/.") == std::string::npos;
}

bool IsTrueTo(const ContentLocation& location, std::string_view bytes) {
    if (bytes.size() != location.Size) return false;
    return std::ranges::equal(fmt::format("{:02x}", fmt::join(Sha256(bytes), "")), location.Sha256,
                              [](char ours, unsigned char theirs) { return ours == std::tolower(theirs); });
}

uint64_t TotalSize(const ContentLocations& locations) {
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
    while (values->contains(fmt::format("Files.{}.Name", entries.size()))) {
        entries.push_back(ReadEntry(*values, fmt::format("Files.{}.", entries.size())));
    }
    return entries;
}

void RemoveUnlisted(const std::filesystem::path& folder, const std::vector<ManifestEntry>& manifest) {
    std::error_code ignored;
    std::vector<std::filesystem::path> unlisted;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        const auto isThis = [&](const ManifestEntry& entry) { return folder / entry.Location.Name == file.path(); };
        if (file.is_regular_file() && std::ranges::none_of(manifest, isThis)) unlisted.push_back(file.path());
    }
    for (const auto& file : unlisted) std::filesystem::remove(file, ignored);
}

}  // namespace

/// One `Download`. Its requests are its own, so they end with it.
struct Downloads::Job : Object {
    std::shared_ptr<DownloadProgress> Progress = std::make_shared<DownloadProgress>();
    std::shared_ptr<const bool> IsOwnerAlive;
    /// The last of them is being fetched.
    ContentLocations Remaining;
    std::shared_ptr<const HttpTransfer> Transfer;
    uint64_t TotalBytes = 0;
};

Downloads::Downloads() = default;
Downloads::~Downloads() = default;

Downloads::Downloads(std::filesystem::path folder) : _folder(std::move(folder)) {
    World::Get<ContentLibrary>().AddFolder(_folder);
}

void Downloads::FindLocations(Component& owner, std::string label,
                              std::function<void(std::optional<ContentLocations>)> done) {
    const std::string url = World::Get<Deployment>().Url("ContentUrl", "manifest.json");
    if (url.empty() || _folder.empty()) {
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
            return done(std::nullopt);
        }
        Guarded("removing old content", [&] { RemoveUnlisted(folder, manifest); });
        ContentLocations locations;
        for (const ManifestEntry& entry : manifest) {
            if (std::ranges::count(entry.Labels, label) > 0) locations.push_back(entry.Location);
        }
        done(std::move(locations));
    };
    World::Get<Http>().Get(owner, url, answered);
}

ContentLocations Downloads::Missing(const ContentLocations& locations) const {
    ContentLocations missing = locations;
    std::erase_if(missing, [this](const ContentLocation& location) {
        const auto stored = ReadFile(_folder / location.Name);
        return stored && IsTrueTo(location, *stored);
    });
    return missing;
}

uint64_t Downloads::DownloadSize(const ContentLocations& locations) const {
    return TotalSize(Missing(locations));
}

std::shared_ptr<const DownloadProgress> Downloads::Download(const Object& owner, const ContentLocations& locations) {
    Job& job = *_jobs.emplace_back(std::make_unique<Job>());
    job.IsOwnerAlive = owner.Lifetime();
    job.Remaining = Missing(locations);
    job.TotalBytes = TotalSize(job.Remaining);
    FetchNext(job);
    return job.Progress;
}

void Downloads::FetchNext(Job& job) {
    if (job.Remaining.empty()) {
        *job.Progress = {.Fraction = 1, .IsDone = true};
        return;
    }
    const ContentLocation& location = job.Remaining.back();
    HttpRequest request{.Url = World::Get<Deployment>().Url("ContentUrl", location.Name), .MaxBytes = location.Size};
    job.Transfer = World::Get<Http>().Send(job, std::move(request), [this, &job](const HttpResponse& response) {
        try {
            Store(job.Remaining.back(), response);
        } catch (const std::runtime_error& error) {
            LogWarning("Could not download {}: {}", job.Remaining.back().Name, error.what());
            job.Progress->HasFailed = job.Progress->IsDone = true;
            return;
        }
        job.Remaining.pop_back();
        FetchNext(job);
    });
}

void Downloads::Store(const ContentLocation& location, const HttpResponse& response) const {
    if (!response.IsSuccess()) throw ContentError(response.Describe());
    if (!IsTrueTo(location, response.Body)) throw ContentError("it does not match its digest");
    if (location.Name.ends_with(".xml")) World::Get<ContentLibrary>().AddXml(response.Body, location.Name);
    MakePrivateFolder(_folder);
    WritePrivateFile(_folder / location.Name, response.Body);
}

void Downloads::OnFrame() {
    std::erase_if(_jobs, [](const auto& job) { return job->Progress->IsDone || !*job->IsOwnerAlive; });
    for (const auto& job : _jobs) {
        const uint64_t received = job->TotalBytes - TotalSize(job->Remaining) + job->Transfer->BytesReceived;
        job->Progress->Fraction =
            static_cast<float>(received) / static_cast<float>(std::max<uint64_t>(job->TotalBytes, 1));
    }
}

}  // namespace engine
