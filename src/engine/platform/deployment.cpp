/*
 * Loads a flat map of names to text from a JSON file and checks its addresses at once, so a bad
 * file stops construction instead of failing at first use. The typed readers all go through Text,
 * and Set changes what they see later.
 */
#include "engine/platform/deployment.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/json_values.h"
#include "engine/platform/options.h"

namespace engine {

Deployment::Deployment(const std::filesystem::path& file) {
    const auto fault = [&](std::string_view what) {
        return StartError(fmt::format("the deployment file {} {}", file.string(), what));
    };
    const auto text = ReadFile(file);
    if (!text) throw fault("cannot be read");
    auto values = ReadJsonValues(*text);
    if (!values) throw fault("is not a JSON object");
    _values = std::move(*values);
    // Text gives an empty string for a missing name, which IsWebUrl refuses, so absent and
    // malformed addresses end in the same error.
    if (!IsWebUrl(Text("NewsUrl"))) throw fault("needs an http(s) address as its NewsUrl");
    for (const char* name : {"ContentUrl", "SignInUrl"}) {
        const std::string url = Text(name);
        if (!url.empty() && !IsWebUrl(url)) throw fault(fmt::format("has a {} that is not an http(s) address", name));
    }
}

std::string Deployment::Text(std::string_view name, std::string_view fallback) const {
    const auto entry = _values.find(name);
    return entry == _values.end() ? std::string{fallback} : entry->second;
}

int Deployment::Int(std::string_view name, int fallback) const {
    const std::string text = Text(name);
    // from_chars leaves the fallback untouched when no number leads the text or it overflows;
    // "12abc" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

std::string Deployment::Url(std::string_view name, std::string_view path) const {
    std::string base = Text(name);
    if (base.empty()) return {};
    // A base "a/" with the path "/b" gives "a/b".
    if (base.ends_with('/')) base.pop_back();
    if (path.starts_with('/')) path.remove_prefix(1);
    return fmt::format("{}/{}", base, path);
}

void Deployment::Set(std::string name, std::string value) {
    _values[std::move(name)] = std::move(value);
}

}  // namespace engine
