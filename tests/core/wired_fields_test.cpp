// Loading tells of a handle field of a wired component that neither a WIRE or WIRED line names nor `SetInCode` marks,
// but it can only say where the field stands. This reads the sources and names each such field.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/paths.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// One declared name. Several names in one declaration share the `Where` of its first line.
struct Field {
    std::string Where;
    std::string Name;
    bool IsSetInCode = false;
};

// What was gathered about one class from all the files read. `Wires` is kept apart from `Wired`
// because a class may declare `WireFields` in its header and name its fields only in a source
// file. The map's key is the bare name, so classes of the same name in different namespaces share
// an entry.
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
        // Blanks from `i` through the end mark and keeps line breaks, so that later positions and
        // line numbers still hold. Without an end mark it runs to the end of the text. The step
        // back at its end makes up for the loop's own `++i`.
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
            // The delimiter stands between the quote and the bracket: for `R"x(` the end sought is
            // `)x"`. This branch meets the `R` before its quote, so quotes inside the raw text are
            // not taken for the ends of a plain literal.
            const size_t open = code.find('(', i);
            blankUntil(")" + code.substr(i + 2, open - i - 2) + "\"", open);
        } else if (code[i] == '"' || code[i] == '\'') {
            const char quote = code[i];
            size_t stop = i + 1;
            while (stop < code.size() && code[stop] != quote && code[stop] != '\n') stop += code[stop] == '\\' ? 2 : 1;
            // Both quotes stay in place. `i` stops on the closing one and the loop steps past it,
            // otherwise it would be read as the opening of another literal.
            for (++i; i < stop && i < code.size(); ++i) code[i] = ' ';
        }
    }
    return code;
}

/// From just after an opening bracket to its closing one.
size_t Closing(const std::string& code, size_t from) {
    // The bracket already passed counts as depth 1. After `Handle<`, the text `List<T>> A` goes to
    // 2 at the inner `<`, to 1 at the first `>` and to 0 at the second, whose position is
    // returned. The three kinds of bracket share one count, and the size of the text is returned
    // if it never reaches 0.
    for (int depth = 1; from < code.size(); ++from) {
        if (code[from] == '(' || code[from] == '<' || code[from] == '{') ++depth;
        if ((code[from] == ')' || code[from] == '>' || code[from] == '}') && --depth == 0) return from;
    }
    return code.size();
}

std::string Trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\n");
    // Text of nothing but blanks has to be caught here, because `substr` throws for a start at
    // `npos`.
    if (start == text.npos) return {};
    return std::string{text.substr(start, text.find_last_not_of(" \t\n") + 1 - start)};
}

/// Splits at the commas that no bracket holds.
std::vector<std::string> TopLevelParts(std::string_view text) {
    // There is a part from the start, so empty text gives one empty string and not an empty list;
    // `Enter` skips that one for classes without bases. `A, B{x, y}, C` gives three parts, as the
    // second comma is met at depth 1.
    std::vector<std::string> parts{""};
    int depth = 0;
    for (const char c : text) {
        // The two comparisons count as 0 or 1, so the sum is 1 for an opening bracket, -1 for a
        // closing one and 0 for anything else.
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
    // The arguments are cut off first because they may hold colons of their own: `ns::Base<a::T>`
    // becomes `ns::Base` and then `Base`.
    name = Trimmed(name.substr(0, name.find('<')));
    return name.substr(name.rfind(':') == name.npos ? 0 : name.rfind(':') + 1);
}

bool IsWordChar(char c) {
    // The cast is needed because `std::isalnum` is undefined for the negative values that a plain
    // `char` can hold.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Returns `from` itself where no word begins, which the callers use as the test for an empty word.
size_t WordEnd(std::string_view text, size_t from) {
    while (from < text.size() && IsWordChar(text[from])) ++from;
    return from;
}

size_t SpaceEnd(std::string_view text, size_t from) {
    // `std::min` turns the `npos` of a text with only blanks left into its size, which callers may
    // use as a position.
    return std::min(text.find_first_not_of(" \t\n\r\v\f", from), text.size());
}

/// The words of `text` other than those of access and `virtual`.
std::string WithoutAccess(std::string text) {
    for (size_t at = 0; at < text.size();) {
        const size_t end = WordEnd(text, at);
        const std::string_view word = std::string_view{text}.substr(at, end - at);
        // Whole words are compared, so a name such as `publicBoard` is left alone. The blanks
        // around an erased word remain, and `SimpleName` trims them.
        if (word == "public" || word == "protected" || word == "private" || word == "virtual") {
            text.erase(at, end - at);
        } else {
            // Advances by at least one character even where no word begins, or the loop would
            // stand still at a blank or a colon.
            at = std::max(end, at + 1);
        }
    }
    return text;
}

/// The first `class Name`, `struct Name final` or `struct Name : Bases` that runs to the end of a statement's head.
struct ClassHead {
    size_t Keyword;
    std::string Name, Bases;

    static std::optional<ClassHead> In(std::string_view head) {
        // A candidate that does not reach the end of the head or a colon is passed over and the
        // search goes on. In `template <class T> struct Case : Base<T>` the first candidate,
        // `class T`, is followed by `>`, so the second one is found, with the name `Case` and the
        // bases ` Base<T>`.
        for (size_t at = 0; at < head.size(); ++at) {
            if (at > 0 && IsWordChar(head[at - 1])) continue;
            for (const std::string_view keyword : {"class", "struct"}) {
                if (!head.substr(at).starts_with(keyword)) continue;
                const size_t name = SpaceEnd(head, at + keyword.size());
                const size_t nameEnd = WordEnd(head, name);
                // Demands a blank between keyword and name, so that a longer word such as
                // `classes` is no keyword, and a name that is not empty.
                if (name == at + keyword.size() || nameEnd == name) continue;
                size_t rest = SpaceEnd(head, nameEnd);
                if (head.substr(rest).starts_with("final")) rest = SpaceEnd(head, rest + 5);
                const std::string described{head.substr(name, nameEnd - name)};
                if (rest == head.size()) return ClassHead{at, described, ""};
                if (head[rest] == ':') return ClassHead{at, described, std::string{head.substr(rest + 1)}};
            }
        }
        return std::nullopt;
    }
};

/// The class of the first `Class::WireFields(` in a statement's head.
std::optional<std::string> WiringClass(std::string_view head) {
    static constexpr std::string_view member = "::WireFields";
    for (size_t at = head.find(member); at != head.npos; at = head.find(member, at + 1)) {
        // Walks back over one word only, so `ns::Board::WireFields(` gives `Board`, in line with
        // the bare names used as keys. A longer name such as `WireFieldsLater(` fails the test for
        // the bracket and the search moves on.
        size_t start = at;
        while (start > 0 && IsWordChar(head[start - 1])) --start;
        const size_t open = SpaceEnd(head, at + member.size());
        if (start < at && open < head.size() && head[open] == '(') return std::string{head.substr(start, at - start)};
    }
    return std::nullopt;
}

/// The length of a leading `Handle<` or `OptionalHandle<`, with any `ns::` before it, or 0.
size_t HandleTypeLength(std::string_view text) {
    size_t at = 0;
    // Steps over each leading `ns::`. For `engine::Handle<Node>` it leaves `at` at 8, the word
    // ends at 14, and 15 is returned, the position just after the `<` where `Closing` must begin.
    for (size_t end = WordEnd(text, at); end > at && text.substr(end).starts_with("::"); end = WordEnd(text, at))
        at = end + 2;
    const size_t end = WordEnd(text, at);
    const std::string_view word = text.substr(at, end - at);
    return (word == "Handle" || word == "OptionalHandle") && text.substr(end).starts_with('<') ? end + 1 : 0;
}

// Adds to a map that the caller owns, so one reader can take many files. Their order does not
// matter: an entry is made the first time a class is mentioned, and header and source fill the
// same one.
class Reader {
public:
    explicit Reader(Classes& classes) : _classes(classes) {}

    void Read(const std::string& file, std::string_view text) {
        const std::string code = Blanked(text);
        // The outermost scope belongs to no class and is never popped, so `back()` is valid even
        // if the text has more closing braces than opening ones.
        std::vector<Scope> scopes{{}};
        // Start of the current statement. What lies between it and an opening brace is the head
        // that tells `Enter` what kind of block begins.
        size_t statement = 0;
        int line = 1;
        bool isLineStart = true;
        for (size_t i = 0; i < code.size(); ++i) {
            const char c = code[i];
            if (c == '\n') ++line;
            if (c == '\n' || c == ' ' || c == '\t') {
                // Indentation does not end the start of a line, so a declaration is recognised at
                // its first visible character.
                isLineStart = isLineStart || c == '\n';
                continue;
            }
            // Refers into `scopes`, so it must not be used after the push or pop below, which may
            // move or destroy the string.
            const std::string& owner = scopes.back().Class;
            // Only directly inside a class's body: a local handle in a member function lies in a
            // deeper scope and is no field.
            if (isLineStart && scopes.back().IsBody)
                ReadHandles(code, i, file + ":" + std::to_string(line), _classes[owner]);
            isLineStart = false;
            // Wiring is looked for at any depth within the class, since `WIRE` lines stand inside
            // function bodies.
            if (!owner.empty()) ReadWiring(code, i, _classes[owner]);
            if (c == '{') {
                // Braces of initializers such as `Count{SetInCode}` open a scope as well; it keeps
                // the owner and ends at its own closing brace.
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
        const std::string trimmed = Trimmed(head);
        // `enum class Kind` looks like a class from its second word on. The text before the
        // keyword gives it away, and the block then counts as part of the class around it.
        if (const auto described = ClassHead::In(trimmed);
            described && !trimmed.substr(0, described->Keyword).ends_with("enum ")) {
            Class& found = _classes[described->Name];
            for (const std::string& base : TopLevelParts(described->Bases)) {
                if (!base.empty()) found.Bases.insert(SimpleName(WithoutAccess(base)));
            }
            return {described->Name, true};
        }
        if (const std::optional<std::string> wired = WiringClass(trimmed)) {
            // Needed for bodies outside the class: their head lies in no class, so `ReadWiring`
            // never sees it. The scope returned is not a class body, so `WIRE` lines in it count
            // for this class but handles declared there do not.
            _classes[*wired].Wires = true;
            return {*wired, false};
        }
        return {owner, false};
    }

    /// `WIRED(...)`, `WIRE(...)` or `WireFields` at `at`.
    static void ReadWiring(const std::string& code, size_t at, Class& owner) {
        // In the middle of a longer word the name of a macro means nothing.
        if (at > 0 && IsWordChar(code[at - 1])) return;
        for (const std::string_view macro : {"WIRED(", "WIRE("}) {
            if (code.compare(at, macro.size(), macro) != 0) continue;
            const size_t open = at + macro.size();
            for (const std::string& name :
                 TopLevelParts(std::string_view{code}.substr(open, Closing(code, open) - open)))
                owner.Wired.insert(name);
            owner.Wires = true;
        }
        // The declaration alone marks the class as wiring, though it names no field. Its fields
        // are then reported unless `WIRE` lines elsewhere name them.
        if (code.compare(at, 11, "WireFields(") == 0) owner.Wires = true;
    }

    /// A member declaration that begins a line: `Handle<T> A, B{SetInCode};`.
    static void ReadHandles(const std::string& code, size_t at, const std::string& where, Class& owner) {
        const size_t type = HandleTypeLength(std::string_view{code}.substr(at, 64));
        if (type == 0) return;
        const size_t end = Closing(code, at + type);
        const size_t stop = code.find(';', end);
        // Collected apart and added at the end, so that a declaration which turns out to be a
        // function leaves nothing behind.
        std::vector<Field> found;
        for (const std::string& declarator : TopLevelParts(std::string_view{code}.substr(end + 1, stop - end - 1))) {
            // `Count{SetInCode}` is cut to `Count`, and a plain `Title` is kept whole. For
            // `Find(std::string_view name) const` the rest begins with a round bracket, which
            // marks a function.
            const size_t nameEnd = declarator.find_first_of(" ({=");
            if (nameEnd != declarator.npos && Trimmed(declarator.substr(nameEnd)).starts_with('('))
                return;  // a function
            // The mark is looked for in this declarator alone: in `Wired, InCode{SetInCode}` only
            // `InCode` has it.
            found.push_back({where, declarator.substr(0, nameEnd), declarator.find("SetInCode") != declarator.npos});
        }
        owner.Handles.insert(owner.Handles.end(), found.begin(), found.end());
    }

    Classes& _classes;
};

/// For each class, those that it derives from and those that derive from it, itself among both.
struct Kin {
    std::map<std::string, std::set<std::string>> Above, Below;

    // Climbs from each class through its bases and records each step both ways. With `Case :
    // Base<T>` and `Base : Framed`, `Above` of `Case` holds all three, and so does `Below` of
    // `Framed`.
    explicit Kin(const Classes& classes) {
        for (const auto& [name, described] : classes) {
            std::vector<std::string> climbing{name};
            while (!climbing.empty()) {
                const std::string next = climbing.back();
                climbing.pop_back();
                // A base reached twice is not climbed again, which also ends the walk if the bare
                // names happen to form a circle.
                if (!Above[name].insert(next).second) continue;
                Below[next].insert(name);
                // A base whose own code was not read has no entry to climb from, but it still
                // appears in `Above`.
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
    // Uses `find` because `Above` may hold classes that were not read. `Below` holds only names
    // taken from `classes`, which is why `at` is enough further down.
    const auto wires = [&](const std::string& name) {
        const auto known = classes.find(name);
        return known != classes.end() && known->second.Wires;
    };
    std::vector<std::string> unwired;
    for (const auto& [name, described] : classes) {
        const std::set<std::string>& below = kin.Below.at(name);
        // With no wiring above or below, a class is not a wired component and its handles are its
        // own affair, like those of `Loose` and `Row` in the test.
        if (std::ranges::none_of(below, wires) && std::ranges::none_of(kin.Above.at(name), wires)) continue;
        for (const Field& field : described.Handles) {
            // Only the class and those below it are asked, as a base cannot name a field that a
            // derived class adds.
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
    // Goes into the same map, so that `Board::Wired`, declared in the header, is found to be wired
    // here.
    Reader{classes}.Read("board.cpp", R"(
        void Board::WireFields(Wirer& wirer) {
            WIRE(Wired);
        })");
    // `ElementsAre` wants exactly these three, so it also shows that the local handle, the
    // function, the fields marked `SetInCode` and the inherited `Lid` are not reported. The order
    // is that of the map, by class name, and then of declaration.
    EXPECT_THAT(Unwired(classes),
                testing::ElementsAre("shelf.h:28: Case::Missed is in no WIRE or WIRED line and lacks {SetInCode}",
                                     testing::StartsWith("shelf.h:7: Shelf::Forgotten"),
                                     testing::StartsWith("shelf.h:16: Shelf::_owner")));
}

TEST(WiredFieldsTest, EveryHandleFieldOfAWiredClassIsWiredOrSetInCode) {
    // `canonical` resolves links, so the parent is that of the real content folder even where the
    // shared one only links to it. It throws if there is no such folder.
    const fs::path project = fs::canonical(engine::ShareFolder() / "content").parent_path();
    Classes classes;
    // One reader for the whole tree: `Unwired` may be asked only after the last file, because a
    // field's wiring or a derived class can stand in any of them.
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
    // Adds a failure for each field instead of stopping at the first, so one run names them all.
    for (const std::string& unwired : Unwired(classes)) ADD_FAILURE() << unwired;
}

}  // namespace
}  // namespace game
