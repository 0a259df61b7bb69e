/*
 * Starts the whole engine for one test and checks its log at the end. The deployment file goes
 * into a temporary folder first, the application is built from it, and the driver is attached
 * last. `Show`, `ShowLayout` and `Resize` make a change and then run frames, so the caller sees a
 * settled screen; `AddContent` does not. Since `ErrorWatch` is an earlier base than the
 * application, it also hears errors logged while the engine starts and shuts down.
 */
#include "tests/support/engine_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/content/content_library.h"
#include "engine/platform/window.h"
#include "engine/scene/instantiate.h"

namespace engine {
namespace {

Options OptionsFor(const std::filesystem::path& folder) {
    const std::filesystem::path deployment = folder / "deployment.json";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed on.
    std::ofstream{deployment} << R"({"NewsUrl":"http://127.0.0.1:1/news"})";
    return {.DeploymentFile = deployment, .DataFolder = folder, .IsDriven = true};
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// The hook is declared after both lists, so it is destroyed before them and cannot write to a dead
// vector.
ErrorWatch::ErrorWatch()
    : _hook([this](LogType type, const std::string& message) {
          if (IsError(type)) _logged.push_back(message);
      }) {}

ErrorWatch::~ErrorWatch() {
    for (const std::string& error : _logged) {
        // A match is any substring, so one expected text can excuse several errors, and one error
        // can satisfy several texts.
        const bool isExpected = std::ranges::any_of(_expected, [&](const auto& part) { return Holds(error, part); });
        if (!isExpected) ADD_FAILURE() << "unexpected error in the log: " << error;
    }
    for (const std::string& part : _expected) {
        const bool wasLogged = std::ranges::any_of(_logged, [&](const auto& error) { return Holds(error, part); });
        if (!wasLogged) ADD_FAILURE() << "no error in the log holds: " << part;
    }
}

// `DataFolder` is declared before `App`: it exists when the options are written, and is removed
// after the application is gone.
TestApplication::TestApplication() : App(OptionsFor(DataFolder.Path())) {}

EngineTest::EngineTest() : Driver(App) {}

EngineTest::~EngineTest() = default;

void EngineTest::AddContent(std::string_view xml) {
    World::Get<ContentLibrary>().AddXml(fmt::format("<Content>{}</Content>", xml), "test");
}

Node& EngineTest::Show(std::string_view xml) {
    // A list keeps its elements in place as it grows, so references to elements shown earlier stay
    // valid until the test ends.
    const Element& element = _shown.emplace_back(ParseXml(xml, "test"));
    Node& node = Instantiate(World::Get<ContentLibrary>().Expand(element), World::Current().Root());
    RunFrames();
    return node;
}

Node& EngineTest::ShowLayout(std::string_view key) {
    Node& node = Instantiate(key, World::Current().Root());
    RunFrames();
    return node;
}

void EngineTest::Resize(int width, int height) {
    World::Get<Window>().Resize({width, height});
    RunFrames();
}

}  // namespace engine
