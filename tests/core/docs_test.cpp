// The documents quote paths and names between backticks; each must be in the tree, so that they follow it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/paths.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr std::array Documents{"README.md",       "docs/architecture.md", "docs/protocol.md",
                               "docs/content.md", "standin/README.md",    "tools/driver/README.md"};
/// Where the names that a document may use are defined or used.
constexpr std::array Sources{"src", "standin", "tools", "tests", "content"};
/// Made by running the game, so never in the tree.
const std::set<std::string> Made{"build/tour/", "downloads/", "programs/", "deployment.json"};
// One of these endings makes a token a path even without a slash.
constexpr std::array Extensions{".h", ".cpp", ".xml", ".csv", ".md", ".txt", ".json", ".mjs", ".tsv", ".png"};

// canonical resolves symbolic links, so a content folder that is linked into the share folder
// still leads to the real project. It throws if the folder does not exist.
fs::path Project() {
    return fs::canonical(engine::ShareFolder() / "content").parent_path();
}

bool IsWordCharacter(char c) {
    // The cast matters for text beyond ASCII: its bytes may be negative as char, which isalnum and
    // isupper do not accept.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c));
}

std::string Read(const fs::path& file) {
    std::ifstream stream{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{stream}, {}};
}

/// Every identifier written in the sources.
std::set<std::string, std::less<>> Words() {
    std::set<std::string, std::less<>> words;
    for (const char* folder : Sources) {
        for (const auto& entry : fs::recursive_directory_iterator{Project() / folder}) {
            if (!entry.is_regular_file()) continue;
            const std::string text = Read(entry.path());
            // Collects runs of word characters and steps over the character that ended each. For
            // "a::b" it adds "a", finds an empty run at the second colon, which the length check
            // drops, and adds "b". start grows in every round, so the loop ends.
            for (size_t start = 0; start < text.size();) {
                size_t end = start;
                while (end < text.size() && IsWordCharacter(text[end])) ++end;
                if (end > start) words.emplace(text, start, end - start);
                start = end + 1;
            }
        }
    }
    return words;
}

/// Every file and folder, relative to the project, leaving out what the build and the tools make.
std::vector<std::string> Tree() {
    std::vector<std::string> paths;
    // Written with an explicit iterator because skipping a folder needs a call on the iterator
    // itself, which a range-based loop hides.
    for (auto entry = fs::recursive_directory_iterator{Project()}; entry != fs::recursive_directory_iterator{};
         ++entry) {
        const std::string name = entry->path().filename().string();
        if (name == ".git" || name == "build" || name == "node_modules") {
            // The continue alone would leave out just the folder's own name; this keeps the walk
            // from entering it.
            entry.disable_recursion_pending();
            continue;
        }
        // The generic form has forward slashes on every platform, as the documents do.
        paths.push_back(fs::relative(entry->path(), Project()).generic_string());
    }
    return paths;
}

bool HasExtension(std::string_view token) {
    return std::ranges::any_of(Extensions, [&](std::string_view extension) { return token.ends_with(extension); });
}

/// A folder or file name as this tree writes them: lower case, digits, `_`, `-` and `.`.
bool IsPathPart(std::string_view part) {
    // The first character may not be a digit or a capital, so a part such as "1-6" or "Portraits"
    // is refused and its token is not judged as a path.
    if (part.empty() || !(std::islower(static_cast<unsigned char>(part[0])) || part[0] == '_' || part[0] == '.'))
        return false;
    return std::ranges::all_of(part,
                               [](char c) { return !IsUpper(c) && (IsWordCharacter(c) || c == '-' || c == '.'); });
}

/// `MainScreenManager`, not `Label` or `JSON`.
bool IsCamelCase(std::string_view token) {
    // The length is tested first because the next two tests read the first two characters.
    if (token.size() < 3 || !IsUpper(token[0]) || IsUpper(token[1])) return false;
    return std::ranges::all_of(token, IsWordCharacter) && std::ranges::any_of(token.substr(1), IsUpper);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // Empty parts are dropped: "a//b" gives "a" and "b", and "docs/" gives just "docs".
    for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        if (at > 0) parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    if (!text.empty()) parts.emplace_back(text);
    return parts;
}

class DocumentsTest : public testing::Test {
protected:
    bool IsInTree(const std::string& document, std::string path) const {
        // Known paths have no slash at their end, so a folder quoted as "src/" is compared as
        // "src".
        if (path.ends_with('/')) path.pop_back();
        // Tries the path from the project's root, then from the document's own folder, as relative
        // links are written.
        if (fs::exists(Project() / path) || fs::exists(Project() / fs::path{document}.parent_path() / path))
            return true;
        // Last, a shortened path may match the tail of a known one: "units/units_test.cpp" finds
        // "tests/battle/units/units_test.cpp". The slash put in front makes the first name match
        // whole, so "test.cpp" does not.
        return std::ranges::any_of(_tree, [&](std::string_view known) { return known.ends_with('/' + path); });
    }

    /// Why the token is wrong, or nothing if it is right or is not a path or an identifier.
    std::string Fault(const std::string& document, const std::string& token) const {
        // An element such as <Hero key="Jin"/> is judged by its key alone: the five characters of
        // key=" are skipped and the text up to the next quote is looked up among the words.
        if (const size_t key = token.find("key=\""); token.starts_with('<') && key != token.npos) {
            const size_t start = key + 5;
            const std::string name = token.substr(start, token.find('"', start) - start);
            return _words.contains(name) ? "" : "names an entry that no content has";
        }
        // A token with a space, a bracket or another such sign is an expression or a command, and
        // is not judged.
        const bool isPlain = std::ranges::all_of(
            token, [](char c) { return IsWordCharacter(c) || c == '/' || c == '.' || c == ':' || c == '-'; });
        if (!isPlain || Made.contains(token)) return "";
        if (token.find('/') != token.npos || HasExtension(token)) {
            const std::vector<std::string> parts = Split(token, "/");
            if (token.starts_with('/') || parts.empty()) return "";                   // a web address's path
            if (!std::all_of(parts.begin(), parts.end() - 1, IsPathPart)) return "";  // a key or a colour
            const std::string& last = parts.back();
            // For "battle/units/BaseHero" the class must be a known word and "battle/units" a
            // folder of the tree; the file that holds the class is not looked for.
            if (IsUpper(last[0]) && !HasExtension(last)) {
                // "folder/Class"; alone it is a key such as "Portraits/".
                if (parts.size() == 1) return "";
                if (!_words.contains(last)) return "names a class that no source has";
                return IsInTree(document, token.substr(0, token.rfind('/'))) ? "" : "is in no folder of the tree";
            }
            if (!IsPathPart(last)) return "";
            return IsInTree(document, token) ? "" : "is no path of the tree";
        }
        // A single plain word such as "run" could be ordinary text, so only a qualified or
        // camel-case name is looked up.
        if (token.find("::") == token.npos && !IsCamelCase(token)) return "";
        // Each part is looked up by itself: "World::Get" needs both words somewhere, but whether
        // one is a member of the other is not checked.
        for (const std::string& part : Split(token, "::")) {
            if (!_words.contains(part)) return "is named nowhere in src, standin, tools, tests or content";
        }
        return "";
    }

    // Both are read when the test object is built, so the folders are walked once and not for each
    // token.
    const std::set<std::string, std::less<>> _words = Words();
    const std::vector<std::string> _tree = Tree();
};

TEST_F(DocumentsTest, EveryQuotedPathAndNameIsInTheTree) {
    for (const char* document : Documents) {
        std::ifstream file{Project() / document};
        // A document that cannot be opened would pass with no tokens read, so it stops the test.
        ASSERT_TRUE(file) << document;
        bool isInCode = false;
        int number = 0;
        for (std::string line; std::getline(file, line);) {
            // Counted before any line is skipped, so that a reported number matches the document.
            ++number;
            // Examples in code blocks may name what does not exist yet.
            if (line.find_first_not_of(' ') != line.npos && line.compare(line.find_first_not_of(' '), 3, "```") == 0) {
                isInCode = !isInCode;
                continue;
            }
            // Four leading spaces also mark a code block in Markdown.
            if (isInCode || line.starts_with("    ")) continue;
            for (size_t open = line.find('`'); open != line.npos; open = line.find('`', open)) {
                // A quote has to close on its own line; a lone backtick ends the search in that
                // line.
                const size_t close = line.find('`', open + 1);
                if (close == line.npos) break;
                const std::string token = line.substr(open + 1, close - open - 1);
                if (const std::string fault = Fault(document, token); !fault.empty()) {
                    // Records the fault and goes on, so one run lists all of them.
                    ADD_FAILURE() << document << ":" << number << ": `" << token << "` " << fault;
                }
                // Moves past the closing backtick, which would otherwise be taken as the opening
                // of the next quote.
                open = close + 1;
            }
        }
    }
}

}  // namespace
}  // namespace game
