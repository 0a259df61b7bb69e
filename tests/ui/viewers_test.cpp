#include "tests/fixtures/game_test.h"
namespace game {
TEST_F(GameTest, ViewersOpenHome) { OpenHome(); }
}
