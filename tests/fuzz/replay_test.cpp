/*
 * Runs every stored input through the fuzz target that its folder is named after and expects no
 * exception. The inputs are found from the real path of the content folder, with links resolved.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/paths.h"
#include "engine/scene/world.h"
#include "tests/fuzz/targets/targets.h"

namespace fuzz {
namespace {

TEST(FuzzInputsTest, NoneFindsAFault) {
    const std::pair<const char*, void (*)(std::string_view)> targets[] = {
        {"message", Message}, {"udp", UdpPayload}, {"tcp", TcpStream}, {"chat", ChatLine}};
    const engine::World world;
    const auto inputs = canonical(engine::ShareFolder() / "content").parent_path() / "tests/fuzz/inputs";
    for (const auto& [name, target] : targets) {
        // A missing folder makes the iterator throw, so each name above needs one.
        for (const auto& file : std::filesystem::directory_iterator{inputs / name}) {
            std::ostringstream input;
            input << std::ifstream{file.path(), std::ios::binary}.rdbuf();
            EXPECT_NO_THROW(target(input.str())) << file.path();
        }
    }
}

}  // namespace
}  // namespace fuzz
