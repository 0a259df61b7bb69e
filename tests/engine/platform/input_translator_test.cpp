/*
 * Feeds hand-made SDL events to one InputTranslator per test and checks the pointer and key events
 * that come out. The translator remembers which pointer is down, so the order of the calls within
 * a test matters.
 */
#include "engine/platform/input_translator.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

class InputTranslation : public testing::Test {
protected:
    /// On a display with two pixels to the point.
    template <class T>
    std::optional<T> Translate(const SDL_Event& event) {
        // The window is 400 by 300 points and 800 by 600 pixels, so a click at (10, 20) becomes
        // (20, 40).
        const auto input = _translator.Translate(event, {400, 300}, {800, 600});
        // Throws if the event was translated into another type than T.
        return input ? std::optional{std::get<T>(*input)} : std::nullopt;
    }

    std::optional<PointerEvent> Touch(uint32_t type, SDL_FingerID finger) {
        // Finger positions are fractions of the window: 0.5 of 800 and 0.25 of 600 give (400,
        // 150).
        return Translate<PointerEvent>({.tfinger = {.type = type, .fingerId = finger, .x = 0.5f, .y = 0.25f}});
    }

    std::optional<PointerEvent> Click(uint32_t type, uint8_t button = SDL_BUTTON_LEFT) {
        return Translate<PointerEvent>({.button = {.type = type, .button = button, .x = 10, .y = 20}});
    }

private:
    InputTranslator _translator;
};

TEST_F(InputTranslation, OnlyTheFirstPointerCountsUntilItIsUp) {
    EXPECT_EQ(Touch(SDL_FINGERDOWN, 1).value().Position, Vec2(400, 150));
    EXPECT_FALSE(Touch(SDL_FINGERDOWN, 2));
    EXPECT_FALSE(Click(SDL_MOUSEBUTTONDOWN));
    EXPECT_EQ(Touch(SDL_FINGERUP, 1).value().Type, Kind::Up);
    // The second finger is still down but was ignored when it landed, so it does not take over.
    EXPECT_FALSE(Touch(SDL_FINGERMOTION, 2));
    EXPECT_FALSE(Touch(SDL_FINGERUP, 2));
    EXPECT_FALSE(Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
    EXPECT_EQ(Click(SDL_MOUSEBUTTONDOWN).value().Position, Vec2(20, 40));
}

TEST_F(InputTranslation, LosingTheFocusCancelsThePress) {
    Click(SDL_MOUSEBUTTONDOWN);
    const SDL_Event lost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    EXPECT_EQ(Translate<PointerEvent>(lost).value().Type, Kind::Cancel);
    // The press ended with the cancel, so the late release gives nothing.
    EXPECT_FALSE(Click(SDL_MOUSEBUTTONUP));
}

TEST_F(InputTranslation, PasteNeedsItsModifierAndWorksInACyrillicLayout) {
    const auto press = [&](SDL_Keycode code, uint16_t modifiers) {
        return Translate<KeyEvent>({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_V, code, modifiers}}});
    };
    EXPECT_FALSE(press(SDLK_v, KMOD_NONE));
    EXPECT_EQ(press(SDLK_v, KMOD_LCTRL).value().Pressed, Key::Paste);
    // The key code is a Cyrillic letter, and the scancode still names the physical V key.
    EXPECT_EQ(press(U'м', KMOD_RCTRL).value().Pressed, Key::Paste);
}

}  // namespace
}  // namespace engine
