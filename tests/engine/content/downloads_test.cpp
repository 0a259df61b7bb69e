/*
 * Exercises the download service against a scripted host and a temporary folder. Find publishes a
 * manifest with one file and returns the locations given for a label; DownloadSize and Download
 * then take those locations and step the world until the service answers. Restart swaps the world
 * but keeps the folder, so a test can see what survives from one run to the next.
 */
#include "engine/content/downloads.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>

#include "engine/content/content_library.h"
#include "engine/platform/deployment.h"
#include "engine/platform/files.h"
#include "tests/support/scripted_http.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

const std::string Pack = R"(<Note key="extra"/>)";
// Must match Pack: Find puts both its size and this digest in the manifest, so a change to Pack
// needs a new digest.
constexpr std::string_view PackDigest = "05a5b8840105cf8d33e20064426331b58b6b2630a40e0a61f5bd513109026801";
/// Of 16 MB of 'x'.
constexpr std::string_view LargeDigest = "a06c26cbac8b80704f420222dae5658b88ff2da96702d12ef7a4223e9361f7c1";

struct ContentDownloads : testing::Test {
    ContentDownloads() { Restart(); }

    // Emplacing a world destroys the old one with its services and nodes, so Host, Service and
    // Owner are all set again here.
    void Restart() {
        TheWorld.emplace();
        World::Get<Deployment>().Set("ContentUrl", "http://host.test");
        Host = &ScriptedHttp::Install();
        Service = &World::Provide(std::make_unique<Downloads>(Folder.Path() / "downloads"));
        Owner = &TheWorld->Root().AddChild("Owner").Add<Component>();
    }

    // Gives nullopt if no locations were handed over within one step, which differs from an empty
    // list, the result when no file carries the label.
    std::optional<ContentLocations> Find(std::string_view name, std::string label = "download") {
        Host->Answers["http://host.test/manifest.json"] = {
            200, fmt::format(R"({{"Files":[{{"Name":{},"Labels":["other","download"],"Size":{},"Sha256":"{}"}}]}})",
                             QuoteJson(name), Pack.size(), PackDigest)};
        std::optional<ContentLocations> found;
        Service->FindLocations(*Owner, std::move(label), [&](auto locations) { found = locations; });
        TheWorld->Step(0.01f);
        return found;
    }

    /// Files are checked on other threads, so this waits in real time.
    void StepUntil(const std::function<bool()>& isDone) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds{20};
        while (!isDone() && std::chrono::steady_clock::now() < end) TheWorld->Step(0.01f);
        // A timeout fails the test here but does not stop it, so callers need a value to go on
        // with.
        EXPECT_TRUE(isDone());
    }

    uint64_t DownloadSize(const ContentLocations& locations) {
        std::optional<uint64_t> size;
        Service->DownloadSize(*Owner, locations, [&](uint64_t given) { size = given; });
        StepUntil([&] { return size.has_value(); });
        return size.value_or(0);
    }

    DownloadProgress Download(const ContentLocations& locations, HttpResponse answer) {
        Host->Answers["http://host.test/" + locations.at(0).Name] = std::move(answer);
        const auto progress = Service->Download(*Owner, locations);
        StepUntil([&] { return progress->IsDone; });
        return *progress;
    }

    static bool IsInLibrary() { return World::Get<ContentLibrary>().Find("Note", "extra") != nullptr; }

    // Declared before TheWorld so that it is destroyed after it, and the folder outlasts the
    // services that use it.
    TemporaryFolder Folder;
    std::optional<World> TheWorld;
    ScriptedHttp* Host = nullptr;
    Downloads* Service = nullptr;
    Component* Owner = nullptr;
};

TEST_F(ContentDownloads, AFileIsFetchedOnceAndJoinsTheLibraryForGood) {
    EXPECT_TRUE(Find("packs/a.xml", "unused").value().empty());
    const ContentLocations locations = Find("packs/a.xml").value();
    EXPECT_EQ(DownloadSize(locations), Pack.size());
    EXPECT_FALSE(Download(locations, {200, Pack}).HasFailed);
    EXPECT_TRUE(IsInLibrary());

    Restart();
    // Nothing was looked up or downloaded since the restart: creating the service over the same
    // folder brings the pack back.
    EXPECT_TRUE(IsInLibrary());
    EXPECT_EQ(DownloadSize(locations), 0);

    const auto stored = Folder.Path() / "downloads/packs/a.xml";
    // The new text is as long as Pack, so the size cannot give the change away; the digest has to.
    WritePrivateFile(stored, R"(<Note key="other"/>)");
    EXPECT_EQ(DownloadSize(locations), Pack.size()) << "a changed file is fetched again";
    Find("packs/b.xml");
    EXPECT_FALSE(std::filesystem::exists(stored)) << "the host no longer lists it";
}

TEST_F(ContentDownloads, AnythingButTheTrueFileFailsAndLeavesNothing) {
    const ContentLocations locations = Find("a.xml").value();
    // In turn: no answer, the right body with a wrong status, a body one byte short, and one of
    // the right size with other content.
    for (const HttpResponse& answer :
         {HttpResponse{}, {404, Pack}, {200, Pack.substr(1)}, {200, R"(<Note key="other"/>)"}}) {
        EXPECT_TRUE(Download(locations, answer).HasFailed);
    }
    // Even the "downloads" subfolder must be absent.
    EXPECT_TRUE(std::filesystem::is_empty(Folder.Path()));
    EXPECT_FALSE(IsInLibrary());
}

TEST_F(ContentDownloads, FramesGoOnWhileAFileIsChecked) {
    const std::string large(16 << 20, 'x');
    // Built by hand, without a manifest. At 16 MB the check should outlast the single frame
    // stepped below.
    const ContentLocations locations{{"large.bin", large.size(), std::string{LargeDigest}}};
    Host->Answers["http://host.test/large.bin"] = {200, large};
    const auto progress = Service->Download(*Owner, locations);
    StepUntil([&] { return !Host->Requests.empty(); });
    TheWorld->Step(0.01f);
    EXPECT_FALSE(progress->IsDone) << "the frame in which the file came did not wait for its check";
    StepUntil([&] { return progress->IsDone; });
    EXPECT_FALSE(progress->HasFailed);
    EXPECT_EQ(ReadFile(Folder.Path() / "downloads/large.bin"), large);
    std::optional<uint64_t> size;
    Service->DownloadSize(*Owner, locations, [&](uint64_t given) { size = given; });
    TheWorld->Step(0.01f);
    EXPECT_FALSE(size) << "nor for the check of the stored file";
    StepUntil([&] { return size.has_value(); });
    EXPECT_EQ(size, 0u);
}

TEST_F(ContentDownloads, NoNameLeavesTheFolder) {
    for (const char* name :
         {"../settings", "a/../../b", "/etc/a", "a//b", "a/", "", ".hidden", "a\\b", "a?b", "a%2fb"}) {
        // The lookup gives no list at all, rather than an empty one. This holds even for names
        // such as "a//b" that would not climb out of the folder.
        EXPECT_FALSE(Find(name)) << name;
    }
}

}  // namespace
}  // namespace engine
