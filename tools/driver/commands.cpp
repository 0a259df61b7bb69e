/*
 * Turns one line of text into calls on a Driver and the outcome into one line of JSON.
 * AnswerCommand hands the line to Perform, which takes it apart with Arguments, from left to
 * right. Queries return a JSON value; the other commands are first made into an action, which runs
 * once the line has proved complete. Errors travel as exceptions up to AnswerCommand, which makes
 * them an answer too.
 */
#include "tools/driver/commands.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/platform/settings.h"
#include "engine/render/text/utf8.h"
#include "engine/ui/canvas.h"
#include "tools/driver/driver.h"
#include "tools/driver/sightings.h"

namespace engine {
namespace {

/// What is left of a command's line.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) {}

    std::string_view Word() {
        SkipBlanks();
        return Take(_rest.find_first_of(blanks));
    }

    /// A quoted text runs to the line's last quote, since only numbers follow a target.
    std::string Target() {
        SkipBlanks();
        // With `drag "Say "hi"" @2 10 0` the target becomes `"Say "hi""@2`, quotes kept and the
        // blank before @ dropped, and `10 0` stays for the numbers.
        std::string target{_rest.starts_with('"') ? Take(_rest.rfind('"') + 1) : Word()};
        SkipBlanks();
        if (_rest.starts_with('@')) target += Word();
        return target;
    }

    float Number(std::optional<float> fallback = {}) {
        const std::string_view word = Word();
        // The fallback stands in only for a missing word; a malformed one is still an error.
        if (word.empty() && fallback) return *fallback;
        float number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // from_chars stops at the first character it cannot use and also accepts "inf", so `5x` is
        // caught by the end check and `inf` by isfinite.
        if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number)) {
            throw DriverError(fmt::format("expected a number, not '{}'", word));
        }
        return number;
    }

    /// Everything after the one blank that follows the last word.
    std::string_view Rest() {
        // One blank and at least one character must be left. A second blank belongs to the
        // argument: `type`, two blanks and `hi` give " hi".
        if (_rest.size() < 2) throw DriverError("the command needs an argument");
        return Take(_rest.size()).substr(1);
    }

    void ExpectEnd() {
        if (const std::string_view word = Word(); !word.empty())
            throw DriverError(fmt::format("unexpected '{}'", word));
    }

private:
    static constexpr std::string_view blanks = " \t";

    void SkipBlanks() { Take(_rest.find_first_not_of(blanks)); }

    // substr cuts the count to what is left, so the npos of a failed search takes everything.
    // remove_prefix has no such limit, hence the size of what was taken.
    std::string_view Take(size_t count) {
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    // A view into the caller's line, as are the words taken from it, so the line must outlive
    // them.
    std::string_view _rest;
};

std::string Json(std::string_view text) {
    std::string json = "\"";
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        // Moves `offset` past the character, so that start to offset spans its bytes.
        const char32_t character = DecodeUtf8(text, offset);
        if (character < ' ' || character == U'\ufffd') {
            json += character == '\n' ? "\\n" : fmt::format("\\u{:04x}", static_cast<uint32_t>(character));
        } else {
            if (character == '"' || character == '\\') json += '\\';
            json += text.substr(start, offset - start);
        }
    }
    return json + '"';
}

std::string Json(float number) {
    // JSON has no infinity or NaN.
    return std::isfinite(number) ? fmt::to_string(number) : "null";
}

std::string Json(int number) {
    return fmt::to_string(number);
}

std::string Json(const Sighting& sighting) {
    // Scales origin and size alike, from the canvas's units to pixels.
    const Vec4 area = Vec4{sighting.Area.Origin(), sighting.Area.Size()} * World::Get<Canvas>().PixelsPerUnit();
    return fmt::format(R"({{"id":{},"path":{},"x":{:.1f},"y":{:.1f},"width":{:.1f},"height":{:.1f}{}}})",
                       Json(sighting.Seen->Name), Json(sighting.Seen->Path()), area.x, area.y, area.z, area.w,
                       sighting.Text ? R"(,"text":)" + Json(*sighting.Text) : "");
}

// Has to follow the overloads above: for a std::string item, argument-dependent lookup searches
// only std, so the right Json must already be declared here. An empty vector gives `[]`.
template <class T>
std::string Json(const std::vector<T>& items) {
    std::string json;
    for (const T& item : items) json += (json.empty() ? "" : ",") + Json(item);
    return "[" + json + "]";
}

std::string StoredSetting(std::string_view key) {
    const auto value = World::Get<Settings>().Find(key);
    // The stored type picks the Json overload; a key that is not found gives null.
    return value ? std::visit([](const auto& stored) { return Json(stored); }, *value) : "null";
}

/// Gives the JSON of the answer's value, if it has one.
std::optional<std::string> Perform(Driver& driver, Arguments arguments) {
    const std::string_view command = arguments.Word();
    // Rest takes the whole remainder, blanks included, so no check for a leftover is needed.
    if (command == "setting") return StoredSetting(arguments.Rest());
    if (command == "texts" || command == "tree" || command == "errors") {
        arguments.ExpectEnd();
        if (command == "tree") return Json(Sightings{}.All());
        return Json(command == "texts" ? driver.Texts() : driver.Errors());
    }

    // The whole line is read before anything is done, so that a faulty one changes nothing.
    Action action;
    if (command == "tap") {
        // Captures with an initializer read their arguments when the lambda is made, not when it
        // runs. The captures by reference hold because the action runs before Perform returns.
        action = [&, target = arguments.Target()] { driver.Tap(target); };
    } else if (command == "repeat") {
        const std::string target = arguments.Target();
        const std::string goal = arguments.Target();
        action = [&, target, goal, seconds = arguments.Number(Driver::defaultTimeout)] {
            driver.Repeat(target, goal, seconds);
        };
    } else if (command == "hold") {
        const std::string target = arguments.Target();
        action = [&, target, seconds = arguments.Number()] { driver.Hold(target, seconds); };
    } else if (command == "drag") {
        const std::string target = arguments.Target();
        // Braces evaluate from left to right, which parentheses of a call would not promise: `drag
        // Map 10 -5` gives x 10 and y -5.
        action = [&, target, by = Vec2{arguments.Number(), arguments.Number()}] { driver.Drag(target, by.x, by.y); };
    } else if (command == "wait" || command == "gone") {
        const std::string target = arguments.Target();
        action = [&, target, seconds = arguments.Number(Driver::defaultTimeout)] {
            // The cast drops Wait's result, so that both arms are void.
            command == "gone" ? driver.Gone(target, seconds) : void(driver.Wait(target, seconds));
        };
    } else if (command == "run") {
        action = [&, seconds = arguments.Number()] { driver.Run(seconds); };
    } else if (command == "type") {
        action = [&, text = arguments.Rest()] { driver.Type(text); };
    } else if (command == "shot") {
        action = [&, file = arguments.Rest()] { driver.Shot(file); };
    } else {
        throw DriverError(fmt::format("unknown command '{}'", command));
    }
    // Must stay ahead of the action: `tap Buy now` is refused here, before any tap.
    arguments.ExpectEnd();
    action();
    return std::nullopt;
}

}  // namespace

std::string AnswerCommand(Driver& driver, std::string_view line) {
    // A line that ended in CR LF may still carry the CR, which would otherwise become part of the
    // last word.
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
        const std::optional<std::string> value = Perform(driver, Arguments{line});
        // `tap Buy` answers {"ok":true}, a query adds its value, and `jump` gives
        // {"ok":false,"error":"unknown command 'jump'"}.
        return value ? fmt::format(R"({{"ok":true,"value":{}}})", *value) : R"({"ok":true})";
    } catch (const std::exception& error) {
        return fmt::format(R"({{"ok":false,"error":{}}})", Json(error.what()));
    }
}

}  // namespace engine
