// Loading fails on a handle field of a wired component that neither a WIRE or WIRED line names nor `SetInCode` marks,
// but it can only say where the field stands. This reads the sources and names each such field.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/paths.h"

namespace game {
namespace {

namespace fs = std::filesystem;

struct Field {
    std::string Where;
    std::string Name;
    bool IsSetInCode = false;
};

struct Class {
    std::set<std::string> Bases;
    std::vector<Field> Handles;
    std::set<std::string, std::less<>> Wired;
    bool Wires = false;
};

using Classes = std::map<std::string, Class, std::less<>>;

/// The code with comments and literals blanked, keeping the lines where they are.
std::string Blanked(std::string_view text) {
    std::string code{text};
    for (size_t i = 0; i < code.size(); ++i) {
        const auto blankUntil = [&](std::string_view end, size_t from) {
            size_t stop = code.find(end, from);
            stop = stop == code.npos ? code.size() : stop + end.size();
            for (; i < stop; ++i) {
                if (code[i] != '\n') code[i] = ' ';
            }
            --i;
        };
        if (code.compare(i, 2, "//") == 0) {
            blankUntil("\n", i);
            ++i;  // keep the line break
        } else if (code.compare(i, 2, "/*") == 0) {
            blankUntil("*/", i + 2);
        } else if (code.compare(i, 2, "R\"") == 0) {
            const size_t open = code.find('(', i);
            blankUntil(")" + code.substr(i + 2, open - i - 2) + "\"", open);
        } else if (code[i] == '"' || code[i] == '\'') {
            const char quote = code[i];
            size_t stop = i + 1;
            while (stop < code.size() && code[stop] != quote && code[stop] != '\n') stop += code[stop] == '\\' ? 2 : 1;
            for (++i; i < stop && i < code.size(); ++i) code[i] = ' ';
        }
    }
    return code;
}

/// From just after an opening bracket to its closing one.
size_t Closing(const std::string& code, size_t from) {
    for (int depth = 1; from < code.size(); ++from) {
        if (code[from] == '(' || code[from] == '<' || code[from] == '{') ++depth;
        if ((code[from] == ')' || code[from] == '>' || code[from] == '}') && --depth == 0) return from;
    }
    return code.size();
}

std::string Trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\n");
    if (start == text.npos) return {};
    return std::string{text.substr(start, text.find_last_not_of(" \t\n") + 1 - start)};
}

/// Splits at the commas that no bracket holds.
std::vector<std::string> TopLevelParts(std::string_view text) {
    std::vector<std::string> parts{""};
    int depth = 0;
    for (const char c : text) {
        depth += (c == '(' || c == '<' || c == '{') - (c == ')' || c == '>' || c == '}');
        if (c == ',' && depth == 0) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    for (std::string& part : parts) part = Trimmed(part);
    return parts;
}

/// `Base<T>` and `ns::Base` are `Base`.
std::string SimpleName(std::string name) {
    name = Trimmed(name.substr(0, name.find('<')));
    return name.substr(name.rfind(':') == name.npos ? 0 : name.rfind(':') + 1);
}

class Reader {
public:
    explicit Reader(Classes& classes) : _classes(classes) {}

    void Read(const std::string& file, std::string_view text) {
        const std::string code = Blanked(text);
        std::vector<Scope> scopes{{}};
        size_t statement = 0;
        int line = 1;
        bool isLineStart = true;
        for (size_t i = 0; i < code.size(); ++i) {
            const char c = code[i];
            if (c == '\n') ++line;
            if (c == '\n' || c == ' ' || c == '\t') {
                isLineStart = isLineStart || c == '\n';
                continue;
            }
            const std::string& owner = scopes.back().Class;
            if (isLineStart && scopes.back().IsBody)
                ReadHandles(code, i, file + ":" + std::to_string(line), _classes[owner]);
            isLineStart = false;
            if (!owner.empty()) ReadWiring(code, i, _classes[owner]);
            if (c == '{') {
                scopes.push_back(Enter(code.substr(statement, i - statement), owner));
            } else if (c == '}' && scopes.size() > 1) {
                scopes.pop_back();
            }
            if (c == ';' || c == '{' || c == '}') statement = i + 1;
        }
    }

private:
    /// An open brace, and the class that it is the body of or lies in.
    struct Scope {
        std::string Class;
        bool IsBody = false;
    };

    /// A class's body, a `Class::WireFields` body, or any other block, which stays in the class that holds it.
    Scope Enter(const std::string& head, const std::string& owner) {
        static const std::regex classHead{R"((^|[^\w])(class|struct)\s+(\w+)\s*(final\s*)?(:([^{]*))?$)"};
        static const std::regex wiring{R"((\w+)::WireFields\s*\()"};
        const std::string trimmed = Trimmed(head);
        std::smatch match;
        if (std::regex_search(trimmed, match, classHead) && !trimmed.substr(0, match.position(2)).ends_with("enum ")) {
            Class& described = _classes[match[3]];
            for (const std::string& base : TopLevelParts(match[6].str())) {
                static const std::regex keywords{R"(\b(public|protected|private|virtual)\b)"};
                if (!base.empty()) described.Bases.insert(SimpleName(std::regex_replace(base, keywords, "")));
            }
            return {match[3], true};
        }
        if (std::regex_search(trimmed, match, wiring)) {
            _classes[match[1]].Wires = true;
            return {match[1], false};
        }
        return {owner, false};
    }

    /// `WIRED(...)`, `WIRE(...)` or `WireFields` at `at`.
    static void ReadWiring(const std::string& code, size_t at, Class& owner) {
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_')) return;
        for (const std::string_view macro : {"WIRED(", "WIRE("}) {
            if (code.compare(at, macro.size(), macro) != 0) continue;
            const size_t open = at + macro.size();
            for (const std::string& name :
                 TopLevelParts(std::string_view{code}.substr(open, Closing(code, open) - open)))
                owner.Wired.insert(name);
            owner.Wires = true;
        }
        if (code.compare(at, 11, "WireFields(") == 0) owner.Wires = true;
    }

    /// A member declaration that begins a line: `Handle<T> A, B{SetInCode};`.
    static void ReadHandles(const std::string& code, size_t at, const std::string& where, Class& owner) {
        static const std::regex type{R"(^((\w+::)*)(Optional)?Handle<)"};
        std::smatch match;
        const std::string start = code.substr(at, 64);
        if (!std::regex_search(start, match, type)) return;
        const size_t end = Closing(code, at + match.length(0));
        const size_t stop = code.find(';', end);
        std::vector<Field> found;
        for (const std::string& declarator : TopLevelParts(std::string_view{code}.substr(end + 1, stop - end - 1))) {
            const size_t nameEnd = declarator.find_first_of(" ({=");
            if (nameEnd != declarator.npos && Trimmed(declarator.substr(nameEnd)).starts_with('('))
                return;  // a function
            found.push_back({where, declarator.substr(0, nameEnd), declarator.find("SetInCode") != declarator.npos});
        }
        owner.Handles.insert(owner.Handles.end(), found.begin(), found.end());
    }

    Classes& _classes;
};

/// For each class, those that it derives from and those that derive from it, itself among both.
struct Kin {
    std::map<std::string, std::set<std::string>> Above, Below;

    explicit Kin(const Classes& classes) {
        for (const auto& [name, described] : classes) {
            std::vector<std::string> climbing{name};
            while (!climbing.empty()) {
                const std::string next = climbing.back();
                climbing.pop_back();
                if (!Above[name].insert(next).second) continue;
                Below[next].insert(name);
                if (const auto known = classes.find(next); known != classes.end())
                    climbing.insert(climbing.end(), known->second.Bases.begin(), known->second.Bases.end());
            }
        }
    }
};

/// A class's fields share an object with its bases and with what derives from it; where one of them wires fields,
/// each handle field must be wired by the class or one that derives from it, or be set in code.
std::vector<std::string> Unwired(const Classes& classes) {
    const Kin kin{classes};
    const auto wires = [&](const std::string& name) {
        const auto known = classes.find(name);
        return known != classes.end() && known->second.Wires;
    };
    std::vector<std::string> unwired;
    for (const auto& [name, described] : classes) {
        const std::set<std::string>& below = kin.Below.at(name);
        if (std::ranges::none_of(below, wires) && std::ranges::none_of(kin.Above.at(name), wires)) continue;
        for (const Field& field : described.Handles) {
            const bool isNamed = std::ranges::any_of(
                below, [&](const std::string& owner) { return classes.at(owner).Wired.contains(field.Name); });
            if (!isNamed && !field.IsSetInCode) {
                unwired.push_back(field.Where + ": " + name + "::" + field.Name +
                                  " is in no WIRE or WIRED line and lacks {SetInCode}");
            }
        }
    }
    return unwired;
}

TEST(WiredFieldsTest, AFieldThatIsNeitherWiredNorSetInCodeIsNamed) {
    Classes classes;
    Reader{classes}.Read("shelf.h", R"(
        /// Holds a Handle<Node> Fake;
        class Shelf : public engine::Component {
        public:
            void Show() { const Handle<Node> local; }
            Handle<Node> Find(std::string_view name) const;
            Handle<Label> Title, Count{SetInCode},
                Forgotten;
            OptionalHandle<Node> Header;
            WIRED(Title, Header)

        private:
            struct Row {
                Handle<Node> Cell;
            };
            Handle<Node> _owner;
            enum class Kind { Plain };
        };
        struct Loose : Component {
            Handle<Node> Free;
        };
        struct Board : Component {
            Handle<Node> Wired, InCode{SetInCode};
            void WireFields(Wirer& wirer);
        };
        template <class T>
        struct Case : Base<T> {
            Handle<Node> Missed;
        };
        struct Base : Framed {
            WIRED(Lid)
        };
        struct Framed {
            OptionalHandle<Node> Lid;
        })");
    Reader{classes}.Read("board.cpp", R"(
        void Board::WireFields(Wirer& wirer) {
            WIRE(Wired);
        })");
    EXPECT_THAT(Unwired(classes),
                testing::ElementsAre("shelf.h:28: Case::Missed is in no WIRE or WIRED line and lacks {SetInCode}",
                                     testing::StartsWith("shelf.h:7: Shelf::Forgotten"),
                                     testing::StartsWith("shelf.h:16: Shelf::_owner")));
}

TEST(WiredFieldsTest, EveryHandleFieldOfAWiredClassIsWiredOrSetInCode) {
    const fs::path project = fs::canonical(engine::ShareFolder() / "content").parent_path();
    Classes classes;
    Reader reader{classes};
    for (const auto& entry : fs::recursive_directory_iterator{project / "src"}) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        std::ifstream stream{entry.path(), std::ios::binary};
        reader.Read(fs::relative(entry.path(), project).generic_string(),
                    std::string{std::istreambuf_iterator<char>{stream}, {}});
    }
    // The reader must see the wiring that there is, or it would pass on anything.
    ASSERT_TRUE(classes.contains("UiContainer"));
    EXPECT_TRUE(classes.at("UiContainer").Wired.contains("DecksBtn"));
    for (const std::string& unwired : Unwired(classes)) ADD_FAILURE() << unwired;
}

}  // namespace
}  // namespace game
