/*
 * Kills a child process at varied moments while it saves settings or downloads a file, then opens
 * what is left on disk in the parent. The child reports each finished round through a pipe, and
 * each round's content follows from its number, so a mixture of two rounds or a lost save shows up
 * when the parent compares.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/content/content_library.h"
#include "engine/content/downloads.h"
#include "engine/platform/deployment.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "tests/support/scripted_http.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

constexpr int Kills = 12;

/// Runs rounds 1, 2, 3... in a child process, kills it at some point of a later round, and gives the last round that
/// it is known to have finished.
int KillDuring(int delayMicroseconds, const std::function<void(int round)>& runRound) {
    int reports[2];
    if (pipe(reports) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no child process");
    if (child == 0) {
        for (int round = 1;; ++round) {
            // The number is written only after the round has returned, so a reported round is a
            // finished one. _exit runs none of the destructors or exit handlers that the child
            // copied from the parent.
            if (!Guarded("round", [&] { runRound(round); }) || write(reports[1], &round, sizeof round) < 0) _exit(1);
        }
    }
    // While the parent held this end open, the draining loop below would never see the end of the
    // pipe.
    close(reports[1]);
    int finished = 0;
    // Waiting for the first report keeps the child's start-up time out of the delay.
    if (read(reports[0], &finished, sizeof finished) > 0) usleep(delayMicroseconds);
    kill(child, SIGKILL);
    // Once the child is gone nothing more can be written, so the last number drained is its last
    // finished round.
    waitpid(child, nullptr, 0);
    while (read(reports[0], &finished, sizeof finished) > 0) continue;
    close(reports[0]);
    // Rounds count from 1, so 0 means that none was reported.
    if (finished == 0) throw std::runtime_error("the child failed");
    return finished;
}

TEST(KilledProcess, LosesNoSettingThatWasSaved) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "settings";
    const auto tablesOf = [](int round) { return std::string(1 << 20, static_cast<char>('a' + round % 26)); };
    for (int kill = 0; kill < Kills; ++kill) {
        // The delays run from 0 to 7700 microseconds.
        const int saved = KillDuring(kill * 700, [&](int round) {
            Settings settings{file};
            settings.SetInt("round", round);
            settings.SetString("tables", tablesOf(round));
            settings.Save();
        });
        const Settings settings{file};
        // A round may be saved and the child killed before it reports, so a later round than the
        // reported one is also right.
        EXPECT_GE(settings.GetInt("round"), saved);
        EXPECT_TRUE(settings.GetString("tables") == tablesOf(settings.GetInt("round")));
    }
}

TEST(KilledProcess, LeavesNoHalfOfADownload) {
    // Two versions of a file, which the host offers in turn.
    const std::string padding(1 << 20, ' ');
    // Both texts have the same length, so only their content tells them apart.
    const std::string packs[] = {R"(<Note key="pack" version="0"/>)" + padding,
                                 R"(<Note key="pack" version="1"/>)" + padding};
    // Each digest belongs to the exact text at the same index; changing a text or the padding
    // means changing its digest.
    constexpr const char* digests[] = {"3b983e518ec2e26363b01e9c5d8b19bb7b183a8ba5c8a8402a1581343ee5b75d",
                                       "ea1ba883795d3f19283af8dd070324b91896caf8e98a803f4a904c33cbccc4b6"};
    const TemporaryFolder folder;
    for (int kill = 0; kill < Kills; ++kill) {
        KillDuring(kill * 1500, [&](int round) {
            World world;
            World::Get<Deployment>().Set("ContentUrl", "http://host.test");
            const std::string& pack = packs[round % 2];
            ScriptedHttp::Install().Answers["http://host.test/pack.xml"] = {200, pack};
            auto& downloads = World::Provide(std::make_unique<Downloads>(folder.Path()));
            const auto progress = downloads.Download(downloads, {{"pack.xml", pack.size(), digests[round % 2]}});
            while (!progress->IsDone) world.Step(0.01f);
            // A failed download must not be reported as a finished round.
            if (progress->HasFailed) throw std::runtime_error("the download failed");
        });
        const World world;
        const Downloads downloads{folder.Path()};
        // The version read from the file picks the full text that the file must equal, so either
        // version passes but a torn one fails.
        const int version = World::Get<ContentLibrary>().Get("Note", "pack").Int("version");
        EXPECT_EQ(ReadFile(folder.Path() / "pack.xml"), packs[version]);
    }
}

}  // namespace
}  // namespace engine
