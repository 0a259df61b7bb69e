// The game's folders form layers, and a file includes only from its own layer or those below:
//
//   core                               lowest: start-up, connections, dispatch, the managers
//   ui                                 the shared widgets and the home shell
//   battle, screens, social, story     the features, which may include each other
//   app                                the composition, which may include anything
//
// The few includes that still run back up are listed here, each with its reason.

#include <fstream>

#include "engine/platform/paths.h"
#include "tests/support/temporary_folder.h"

namespace game {
namespace {

// One allowed upward include. File and Header are joined and compared with the scan's text, so
// both must be spelled exactly as the path and the include are. Reason is for readers; no test
// checks it.
struct Exception {
    std::string File;
    std::string Header;
    const char* Reason;
};

// Built on the first call and shared after that. An entry covers one header in one file, not a
// folder. The check turns the list into a set, so its order is free.
const std::vector<Exception>& Exceptions() {
    static const std::vector<Exception> listed{
        {"src/core/home/main_screen_manager.cpp", "ui/shell/ui_container.h",
         "the home manager starts the home shell and gives it each new copy of the player"},
        {"src/core/home/home_heroes.cpp", "ui/heroes/hero_spawner.h",
         "the home manager stands the deck's heroes on the home screen's stands"},
        {"src/core/start/start_game_manager.cpp", "ui/settings/settings_panel.h",
         "the start screen's settings button opens the shared settings panel"},
        {"src/core/start/start_game_manager_v2.cpp", "ui/settings/settings_panel.h",
         "the start screen's settings button opens the shared settings panel"},
        {"src/core/panels/notification_panel.cpp", "ui/rewards/reward_holder.h",
         "a notice may list the rewards that came with it"},
        {"src/core/panels/notification_panel.cpp", "ui/touch/ui_event_handler.h",
         "a tap on the notice's list of rewards closes it"},
        {"src/ui/settings/settings_panel.cpp", "battle/game_manager.h",
         "in battle the settings panel offers the surrender and the battle's own switches"},
        {"src/ui/player_popup/player_viewer_popup.cpp", "social/chat/chat_manager.h",
         "the popup's invite goes out through chat"},
        {"src/ui/viewers/equipment_events.cpp", "battle/game_manager.h",
         "the item's replies have an entry for the battle scene, whose viewer shows it too"},
        {"src/ui/viewers/equipment_events.cpp", "screens/heroes/blacksmith/blacksmith_panel.h",
         "a locked or unlocked item is redrawn in the forge as well"},
        {"src/ui/viewers/equipment_events.cpp", "screens/heroes/roster/heroes_panel.h",
         "an upgraded, locked or sold item is redrawn in the heroes panel as well"},
    };
    return listed;
}

/// The layer of a folder under `src/`; those outside the game have none.
std::optional<int> Layer(const std::string& folder) {
    // Equal numbers are what let the four feature folders include each other. A new game folder
    // needs an entry here: without one its own files are skipped, and includes of it count as the
    // lowest layer.
    static const std::map<std::string, int> layers{{"core", 0},   {"ui", 1},    {"battle", 2}, {"screens", 2},
                                                   {"social", 2}, {"story", 2}, {"app", 3}};
    const auto found = layers.find(folder);
    return found == layers.end() ? std::nullopt : std::optional{found->second};
}

std::string TopFolder(const std::string& path) {
    // Without a slash, find gives npos and substr returns the whole text, so a bare "d.h" is its
    // own top folder and has no layer.
    return path.substr(0, path.find('/'));
}

/// The game header that a line includes, whether in quotes or, from one of the source folders, in angle brackets.
std::optional<std::string> IncludedHeader(std::string_view line) {
    // Consulted only for angle brackets, to tell <battle/g.h> from <vector>. A quoted header is
    // returned whatever its folder.
    static const std::set<std::string, std::less<>> folders{"core",  "ui",  "battle", "screens", "social",
                                                            "story", "app", "engine", "model"};
    // Skips blanks, then consumes the word if it comes next. It shortens the line through the
    // reference, so successive calls walk along it; on a mismatch only the blanks are gone and
    // another word can be tried.
    const auto take = [&line](std::string_view word) {
        // An all-blank rest gives npos, and removing more than the view holds is undefined, hence
        // the min.
        line.remove_prefix(std::min(line.find_first_not_of(" \t\r\v\f"), line.size()));
        if (!line.starts_with(word)) return false;
        line.remove_prefix(word.size());
        return true;
    };
    // The mark and the word are taken separately, so "  #  include" passes. A commented-out
    // include begins with slashes and stops here.
    if (!take("#") || !take("include")) return std::nullopt;
    const bool isQuoted = take("\"");
    if (!isQuoted && !take("<")) return std::nullopt;
    // The line now starts just behind the opening mark, so end is also the header's length. Zero
    // means an empty name, and npos a mark that is never closed.
    const size_t end = line.find(isQuoted ? '"' : '>');
    if (end == line.npos || end == 0) return std::nullopt;
    const std::string header{line.substr(0, end)};
    if (!isQuoted && !folders.contains(TopFolder(header))) return std::nullopt;
    return header;
}

/// Each include of a game header that runs above the including file's layer, as "file: header".
std::set<std::string> UpwardIncludes(const std::filesystem::path& project) {
    // The set drops repeated includes and gives the sorted order that set_difference needs.
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project / "src")) {
        if (!entry.is_regular_file()) continue;
        // Forward slashes on every platform, as the listed paths use them and TopFolder splits on
        // them.
        const std::string file = std::filesystem::relative(entry.path(), project).generic_string();
        // For "src/ui/e.h" this leaves "ui/e.h", then "ui", which is layer 1. Files without a
        // layer, such as the engine's, are passed over unread.
        const std::optional<int> own = Layer(TopFolder(file.substr(std::string_view{"src/"}.size())));
        if (!own) continue;
        std::ifstream source{entry.path()};
        for (std::string line; std::getline(source, line);) {
            const std::optional<std::string> header = IncludedHeader(line);
            // Strictly greater, so includes within a layer pass. A file in ui, layer 1, that
            // includes "battle/g.h", layer 2, is recorded; a header without a layer counts as 0
            // and never is.
            if (header && Layer(TopFolder(*header)).value_or(0) > *own) found.insert(file + ": " + *header);
        }
    }
    return found;
}

std::filesystem::path Project() {
    // Resolves links before taking the parent, so if content is a link, the result is the folder
    // that holds its target. It throws if content does not exist.
    return std::filesystem::canonical(ShareFolder() / "content").parent_path();
}

TEST(Layering, NoIncludeRunsAboveItsLayerUnlessListed) {
    std::set<std::string> listed;
    for (const Exception& exception : Exceptions()) listed.insert(exception.File + ": " + exception.Header);
    std::vector<std::string> unlisted, stale;
    const std::set<std::string> found = UpwardIncludes(Project());
    // The difference is taken both ways: what was found but not listed is a new upward include,
    // and what is listed but not found is an outdated entry.
    std::ranges::set_difference(found, listed, std::back_inserter(unlisted));
    std::ranges::set_difference(listed, found, std::back_inserter(stale));
    EXPECT_THAT(unlisted, testing::IsEmpty()) << "an include that runs up a layer; pass the lower one what it needs";
    EXPECT_THAT(stale, testing::IsEmpty()) << "listed, but no longer there; strike it from the list";
}

TEST(Layering, CoreNeverIncludesAFeature) {
    for (const Exception& exception : Exceptions()) {
        if (!exception.File.starts_with("src/core/")) continue;
        // From core, an exception may reach only one layer up, to ui. Includes that are not listed
        // at all already fail the test above.
        EXPECT_EQ(Layer(TopFolder(exception.Header)), 1) << exception.File << " includes " << exception.Header;
    }
}

TEST(Layering, TheCheckFindsWhatRunsUpAndNothingElse) {
    const TemporaryFolder project;
    // Three of these includes run upward. The others are the cases to pass over: a commented-out
    // line, a system header, features including each other, the top layer looking down, and a
    // folder without a layer.
    const std::pair<const char*, const char*> files[] = {
        {"src/core/a.cpp", "#include \"core/b.h\"\n#include \"engine/c.h\"\n  #  include \"screens/d.h\""},
        {"src/ui/e.h", "#include \"core/a.h\"\n// #include \"app/f.h\"\n#include <battle/g.h>\n#include <vector>"},
        {"src/battle/h.cpp", "#include \"screens/i.h\"\n#include \"story/j.h\"\n#include \"app/k.h\""},
        {"src/app/l.cpp", "#include \"battle/h.h\""},
        {"src/engine/m.cpp", "#include \"app/n.h\""}};
    for (const auto& [file, text] : files) {
        // The folders must exist first, as an ofstream does not create them and would write
        // nothing without a word.
        std::filesystem::create_directories((project.Path() / file).parent_path());
        std::ofstream{project.Path() / file} << text;
    }
    // The expected order is that of the sorted set, not the order in which the files were written
    // or visited.
    EXPECT_THAT(
        UpwardIncludes(project.Path()),
        testing::ElementsAre("src/battle/h.cpp: app/k.h", "src/core/a.cpp: screens/d.h", "src/ui/e.h: battle/g.h"));
}

}  // namespace
}  // namespace game
