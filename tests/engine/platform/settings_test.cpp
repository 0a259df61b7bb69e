/*
 * Checks how settings are kept in one file: what survives a reopening, when writes happen, and
 * what becomes of damaged files, failed writes and leftovers. A second Settings object on the same
 * path plays the part of a restart. Objects handed to the world are written as it steps, while
 * those made directly are written by Save or when they are destroyed.
 */
#include "engine/platform/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The path is built from the folder, so it is declared after it. The world comes last and is
// destroyed first, together with any settings it was given, while the folder still exists.
struct SettingsStore : testing::Test {
    TemporaryFolder Folder;
    fs::path File = Folder.Path() / "settings";
    World TheWorld;
};

TEST_F(SettingsStore, KeepsEveryTypeAndAnyBytesAcrossARestart) {
    // The length of 7 is needed because the text holds a zero byte, at which it would otherwise
    // end. Its "end" line looks like the one that closes a settings file and must not be taken for
    // it.
    const std::string large = std::string(3 << 20, 'x') + std::string{"\nend\n\0\xff", 7};
    {
        // Save is not called: leaving this scope has to write the values.
        Settings settings{File};
        settings.SetInt("a b:\n", INT_MIN);
        settings.SetFloat("volume", 0.1f);
        settings.SetString("large", large);
        // An empty key is allowed, and its empty value must not read as absent.
        settings.SetString("", "");
        settings.SetInt("removed", 1);
        settings.Remove("removed");
    }
    const Settings settings{File};
    EXPECT_EQ(settings.GetInt("a b:\n"), INT_MIN);
    EXPECT_EQ(settings.GetFloat("volume"), 0.1f);
    EXPECT_TRUE(settings.GetString("large") == large);
    EXPECT_EQ(settings.GetString("", "absent"), "");
    EXPECT_FALSE(settings.Has("removed"));
    EXPECT_EQ(settings.GetInt("volume", 7), 7) << "a value of another type reads as absent";
    EXPECT_EQ(fs::status(File).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsStore, WritesByItselfSoonButNotOnEveryChange) {
    auto& settings = World::Provide(std::make_unique<Settings>(File));
    settings.SetInt("level", 1);
    TheWorld.Step(0.01f);
    EXPECT_FALSE(fs::exists(File));

    // Thirty seconds is only a limit for slow machines; the loop stops as soon as the file
    // appears.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
    while (!fs::exists(File) && std::chrono::steady_clock::now() < deadline) TheWorld.Step(0.01f);
    EXPECT_EQ(Settings{File}.GetInt("level"), 1);
}

TEST_F(SettingsStore, ALongTextLeftInTheFileReadsTheSameWhenTheFileIsReplacedOrTheTextChangesDuringAWrite) {
    const std::string first = std::string(1 << 20, 'a') + "end";
    const std::string second = std::string(1 << 19, 'b');
    auto& settings = World::Provide(std::make_unique<Settings>(File));
    settings.SetString("tables", first);
    settings.Save();
    // Another copy of the game sharing the data folder writes the file.
    WritePrivateFile(File, "settings 1\nend\n");
    // The file no longer has this text, so it must come from what the open object still holds.
    EXPECT_TRUE(settings.GetString("tables") == first);

    // A change to another key makes Save write a new file, into which the long text has to be
    // carried over.
    settings.SetInt("level", 3);
    settings.Save();
    EXPECT_TRUE(Settings{File}.GetString("tables") == first) << "copied from the file that held it";

    settings.SetString("tables", first + "!");
    TheWorld.Step(1);  // begins a write
    // Changed while the older text may still be on its way to disk; Save must leave the newer one
    // there.
    settings.SetString("tables", second);
    settings.Save();
    EXPECT_TRUE(settings.GetString("tables") == second);
    EXPECT_TRUE(Settings{File}.GetString("tables") == second);
    EXPECT_EQ(Settings{File}.GetInt("level"), 3);
}

TEST_F(SettingsStore, AFileCutAtAnyPointIsSetAside) {
    // The temporary is destroyed at the end of the statement, which writes the file.
    Settings{File}.SetString("name", "Ann");
    const std::string whole = ReadFile(File).value();
    // Stops one byte short of the whole, so even a file that lacks only its last byte counts as
    // damaged.
    for (size_t length = 0; length < whole.size(); ++length) {
        WritePrivateFile(File, whole.substr(0, length));
        EXPECT_FALSE(Settings{File}.Has("name")) << length;
        // The damaged bytes are kept under another name, unchanged.
        EXPECT_EQ(ReadFile(File.string() + ".damaged"), whole.substr(0, length));
    }
}

TEST_F(SettingsStore, AFailedWriteIsLoggedAndTriedAgain) {
    std::vector<std::string> errors;
    const LogHook hook{[&](LogType type, const std::string& line) {
        if (IsError(type)) errors.push_back(line);
    }};
    Settings settings{File};
    // A folder in the file's place makes the write fail. It is made after the settings were
    // opened, so that opening is not disturbed.
    fs::create_directory(File);
    settings.SetInt("level", 2);
    settings.Save();
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("saving the settings")));

    fs::remove(File);
    // Nothing has changed since the failure, so this writes only because the value still counts as
    // unsaved.
    settings.Save();
    EXPECT_EQ(Settings{File}.GetInt("level"), 2);
    EXPECT_EQ(std::distance(fs::directory_iterator{Folder.Path()}, {}), 1) << "no temporary file is left";
}

TEST_F(SettingsStore, OpeningRemovesWhatOldWritesCutShortLeftButNotAWriteUnderWay) {
    for (const char* name : {"settings.Ab12Cd", "settings.Ef34Gh", "settings.damaged", "other.Ij56Kl"}) {
        WritePrivateFile(Folder.Path() / name, "x");
        // Age tells the two kinds apart: these are two hours old, while the one written below is
        // new and may belong to a running write.
        fs::last_write_time(Folder.Path() / name, fs::file_time_type::clock::now() - std::chrono::hours{2});
    }
    WritePrivateFile(Folder.Path() / "settings.Mn78Op", "under way");
    const Settings settings{File};
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator{Folder.Path()}) left.insert(entry.path().filename().string());
    // Old age alone is not enough: the damaged copy and the file with another stem stay.
    EXPECT_EQ(left, (std::set<std::string>{"settings.damaged", "other.Ij56Kl", "settings.Mn78Op"}));
}

TEST_F(SettingsStore, AFailedWriteIsTriedAgainByItselfWithNoFurtherChange) {
    int failures = 0;
    const LogHook hook{[&](LogType type, const std::string&) { failures += IsError(type); }};
    auto& settings = World::Provide(std::make_unique<Settings>(File));
    fs::create_directory(File);
    settings.SetInt("level", 4);
    // One deadline serves both waiting loops.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
    while (failures == 0 && std::chrono::steady_clock::now() < deadline) TheWorld.Step(0.1f);
    ASSERT_EQ(failures, 1);

    // With the obstacle gone, steps alone must bring the write about; neither Save nor a setter is
    // called again.
    fs::remove(File);
    while (!fs::is_regular_file(File) && std::chrono::steady_clock::now() < deadline) TheWorld.Step(0.1f);
    EXPECT_EQ(Settings{File}.GetInt("level"), 4);
}

}  // namespace
}  // namespace engine
