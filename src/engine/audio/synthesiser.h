#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

namespace engine {

struct Recipe;

constexpr int SampleRate = 32000;

/// Left and right samples in turn, for the recipe's whole length. Empty if it was asked to stop.
std::vector<int16_t> Synthesise(const Recipe& recipe, std::stop_token stop = {});

}  // namespace engine
