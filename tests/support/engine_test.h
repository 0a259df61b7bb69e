#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.h"
#include "tests/support/temporary_folder.h"
#include "tools/driver/driver.h"

namespace engine {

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
class EngineTest : public testing::Test, protected TestApplication, public Driver {
protected:
    EngineTest();
    ~EngineTest() override;

    using Driver::Run;

    /// Adds catalogue entries, which hide built-in ones of the same key.
    void AddContent(std::string_view xml);
    /// Builds a layout's element, such as `<Column>...</Column>`, under the root and runs a frame.
    Node& Show(std::string_view xml);
    /// The same for the `<Layout>` of a key.
    Node& ShowLayout(std::string_view key);
    void Resize(int width, int height);

    /// At least one error that holds this text must be logged, before or after the call; all of them are then allowed.
    void ExpectError(std::string part);

private:
    std::vector<std::string> _expectedErrors;
    int _shownCount = 0;
};

}  // namespace engine
