/*
 * Reads the command line as pairs of name and value, then fills in the folders that were not
 * given. A bad name or value ends the reading with a `StartError` meant for the user. A repeated
 * option takes its last value.
 */
#include "engine/platform/options.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

constexpr int SmallestSide = 120;
constexpr int LargestSide = 8192;
constexpr float SlowestSpeed = 0.01f;
constexpr float FastestSpeed = 1000;

template <class Number>
bool ReadInRange(std::string_view text, Number lowest, Number highest, Number& number) {
    // The whole text must be a number: "720p" fails. So does "nan", for which both comparisons are
    // false. `number` may be changed even on failure, so callers throw then.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() && number >= lowest && number <= highest;
}

void ReadSize(std::string_view text, Options& options) {
    // "1280x720" splits into 1280 and 720. A second x stays in the height, which then fails to
    // read.
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos ||
        !ReadInRange(text.substr(0, cross), SmallestSide, LargestSide, options.Width) ||
        !ReadInRange(text.substr(cross + 1), SmallestSide, LargestSide, options.Height)) {
        throw StartError(
            fmt::format("--size takes WxH, each from {} to {}, not {:?}", SmallestSide, LargestSide, text));
    }
}

void ReadSpeed(std::string_view text, Options& options) {
    if (ReadInRange(text, SlowestSpeed, FastestSpeed, options.Speed)) return;
    throw StartError(fmt::format("--speed takes a number from {} to {}, not {:?}", SlowestSpeed, FastestSpeed, text));
}

std::filesystem::path UserDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over in favour of the home folder.
    if (data && *data == '/') return std::filesystem::path{data} / "dunmarrow";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path{home} / ".local/share/dunmarrow";
    throw StartError("there is no home folder: give --data-dir DIR");
}

}  // namespace

Options ParseOptions(std::span<const char* const> arguments, bool isDriven) {
    Options options;
    options.IsDriven = isDriven;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        // Called once the name is known, so an unknown last option is reported as unknown, not as
        // lacking a value.
        const auto value = [&]() -> std::string_view {
            if (i + 1 == arguments.size() || !*arguments[i + 1])
                throw StartError(fmt::format("{} needs a value", name));
            return arguments[i + 1];
        };
        if (name == "--deployment") {
            options.DeploymentFile = value();
        } else if (name == "--data-dir") {
            options.DataFolder = value();
        } else if (name == "--size") {
            // Without `isDriven`, the next option falls through to the unknown ones, and the
            // message leaves it out.
            ReadSize(value(), options);
        } else if (name == "--speed" && isDriven) {
            ReadSpeed(value(), options);
        } else {
            throw StartError(
                fmt::format("unknown option {:?}; the options are --deployment FILE --data-dir DIR --size WxH{}", name,
                            isDriven ? " --speed N" : ""));
        }
    }
    // The data folder comes first, as the deployment file's default lies in it. The environment is
    // not consulted when the folder was given, so a missing home does no harm then.
    if (options.DataFolder.empty()) options.DataFolder = UserDataFolder();
    if (options.DeploymentFile.empty()) options.DeploymentFile = options.DataFolder / "deployment.json";
    return options;
}

}  // namespace engine
