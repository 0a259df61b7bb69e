/*
 * Runs the game under a driver that reads commands from standard input until it ends.
 */
#include <iostream>
#include <string>

#include "app/game.h"
#include "engine/application.h"
#include "tools/driver/commands.h"
#include "tools/driver/driver.h"

namespace {

void Drive(engine::Application& application, const engine::Options& options) {
    engine::Driver driver{application};
    driver.Speed = options.Speed;
    game::StartGame(application);
    // The flush of endl matters: the other side may wait for this answer before it writes again.
    for (std::string line; std::getline(std::cin, line);) std::cout << AnswerCommand(driver, line) << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    return engine::RunProgram({argv, argv + argc}, true, Drive);
}
