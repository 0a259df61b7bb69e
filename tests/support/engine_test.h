#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.h"
#include "engine/content/element.h"
#include "tests/support/temporary_folder.h"
#include "tools/driver/driver.h"

namespace engine {

/// Fails the test, when it ends, if the errors logged meanwhile are not the expected ones.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();

    /// At least one error that holds this text must be logged, before or after the call; all of them are then allowed.
    void ExpectError(std::string part) { _expected.push_back(std::move(part)); }

private:
    std::vector<std::string> _logged;
    std::vector<std::string> _expected;
    LogHook _hook;
};

/// What must exist before the driver of an `EngineTest`.
struct TestApplication {
    TestApplication();

    TemporaryFolder DataFolder;
    Application App;
};

/// The whole engine off screen, with a data folder of its own and every operation of the `Driver`. Time passes only
/// when the test runs frames. The test fails if an error is logged that it did not expect.
///
/// Its deployment names no server that answers; use `World::Get<Deployment>().Set` before starting the game.
class EngineTest : public testing::Test, public ErrorWatch, protected TestApplication, public Driver {
protected:
    EngineTest();
    ~EngineTest() override;

    using Driver::Run;

    /// Adds catalogue entries, written side by side, which hide built-in ones of the same key.
    void AddContent(std::string_view xml);
    /// Builds a layout's element, such as `<Column>...</Column>`, under the root and runs a frame.
    Node& Show(std::string_view xml);
    /// The same for the `<Layout>` of a key.
    Node& ShowLayout(std::string_view key);
    void Resize(int width, int height);

private:
    std::list<Element> _shown;
};

}  // namespace engine
