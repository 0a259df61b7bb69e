/*
 * Plays the game by sending pointer, key and text events to the application and stepping it a
 * sixtieth of a second at a time. Waits for a condition go through RunUntil, and frames through
 * RunFrame, which also holds back the pace. Each look at a target builds a new Sightings, because
 * an old one does not outlast its frame. A press finds an open point, sends Down, runs frames,
 * sends Up, and runs one more so that the game has answered it when the call returns.
 */
#include "tools/driver/driver.h"

#include <fmt/format.h>

#include <cmath>
#include <thread>

#include "engine/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_router.h"
#include "tools/driver/sightings.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int framesPerSecond = 60;
constexpr float frameSeconds = 1.0f / framesPerSecond;
constexpr float easeInSeconds = 0.5f;
constexpr float longWaitSpeed = 20;
constexpr int dragFrames = 12;
constexpr int restFrames = 10;

// Rounds up to whole frames. Taking off a thousandth keeps a product that rounding left just above
// a whole number from costing a frame more: 0.5 s gives ceil(29.999) = 30. The negated test also
// turns away NaN, and the upper limit keeps the count, at most 60 million, within an int.
int FramesIn(float seconds) {
    constexpr float longest = 1e6f;
    if (!(seconds >= 0 && seconds <= longest)) throw DriverError(fmt::format("{} is not a number of seconds", seconds));
    return static_cast<int>(std::ceil(seconds * framesPerSecond - 1e-3f));
}

// Copies the texts, since a sighting only points at the string inside its label.
std::vector<std::string> TextsWithin(const Node& node) {
    const Sightings sightings;
    std::vector<std::string> texts;
    for (const Sighting& sighting : sightings.All()) {
        if (sighting.Text && !sighting.Text->empty() && sighting.Seen->IsWithin(node)) texts.push_back(*sighting.Text);
    }
    return texts;
}

[[noreturn]] void FailShowingScreen(std::string_view problem) {
    std::string message = fmt::format("{}; the screen shows:", problem);
    for (const std::string& text : TextsWithin(World::Current().Root())) message += fmt::format(" [{}]", text);
    throw DriverError(message);
}

std::optional<Vec2> FindOpenPoint(std::string_view target) {
    const Sightings sightings;
    for (const Sighting& match : sightings.Matches(target)) {
        if (const auto point = sightings.OpenPoint(match)) return point;
    }
    return std::nullopt;
}

// Tells apart the reasons for finding no open point: something lies over the centre of a match,
// there are matches but nothing covers their centres, or there is no match at all.
[[noreturn]] void FailToPress(std::string_view target) {
    const Sightings sightings;
    const std::vector<Sighting> matches = sightings.Matches(target);
    for (const Sighting& match : matches) {
        const Node* cover = sightings.CoverAt(match, match.Area.Center());
        if (cover) throw DriverError(fmt::format("{} is covered by {}", target, cover->Path()));
    }
    if (!matches.empty()) throw DriverError(fmt::format("{} lets every press through", target));
    FailShowingScreen(fmt::format("{} is not visible", target));
}

}  // namespace

// The hook writes to _errors through this driver's address. _errors is declared before _hook, so
// it exists before the first message can come and outlives the hook.
Driver::Driver(Application& application)
    : _application(application), _hook([this](LogType type, const std::string& message) {
          if (IsError(type)) _errors.push_back(message);
      }) {}

void Driver::Tap(std::string_view target) {
    Hold(target, 0);
}

void Driver::Repeat(std::string_view target, std::string_view goal, float seconds) {
    constexpr int mostTaps = 100;
    for (int taps = 0; taps < mostTaps; ++taps) {
        WaitUntil([&] { return IsVisible(goal) || IsVisible(target); }, seconds);
        // The goal is looked at before the target, so when both show there is no further tap.
        if (IsVisible(goal)) return;
        Tap(target);
    }
    throw DriverError(fmt::format("{} taps on {} did not bring {}", mostTaps, target, goal));
}

void Driver::Hold(std::string_view target, float seconds) {
    // At least one frame runs between Down and Up, even for a tap, which asks for 0 seconds.
    const int frames = std::max(FramesIn(seconds), 1);
    const Vec2 position = PressOn(target);
    RunFrames(frames);
    Point(PointerEvent::Kind::Up, position);
    RunFrames();
}

void Driver::Drag(std::string_view target, float dx, float dy) {
    const Vec2 from = PressOn(target);
    const Vec2 to = from + Vec2{dx, dy};
    // The move is spread over 12 frames, so a dx of 120 goes 10 pixels a frame. A frame runs
    // before the first Move, so the game has taken in the Down by then.
    for (int frame = 1; frame <= dragFrames + restFrames; ++frame) {
        RunFrames();
        Point(PointerEvent::Kind::Move, Lerp(from, to, static_cast<float>(frame) / dragFrames));
    }
    Point(PointerEvent::Kind::Up, to);
    RunFrames();
}

void Driver::Type(std::string_view text) {
    if (!World::Get<Canvas>().Input().Focused()) throw DriverError("no text field has the focus");
    _application.Send(TextEvent{std::string{text}});
    RunFrames();
}

void Driver::Press(Key key) {
    _application.Send(KeyEvent{key});
    RunFrames();
}

Node& Driver::Wait(std::string_view target, float seconds) {
    // The result can be dropped: if the time ran out, Find throws and names the target.
    RunUntil([&] { return IsVisible(target); }, seconds);
    return Find(target);
}

void Driver::Gone(std::string_view target, float seconds) {
    if (!RunUntil([&] { return !IsVisible(target); }, seconds)) {
        FailShowingScreen(fmt::format("{} is still visible after {} s", target, seconds));
    }
}

void Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    if (!RunUntil(condition, seconds))
        FailShowingScreen(fmt::format("the condition does not hold after {} s", seconds));
}

void Driver::Run(float seconds) {
    RunFrames(FramesIn(seconds));
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) RunFrame(Speed);
}

// A target that is not well formed throws here rather than counting as not visible, so waits on it
// fail at once.
bool Driver::IsVisible(std::string_view target) const {
    return !Sightings{}.Matches(target).empty();
}

Node& Driver::Find(std::string_view target) const {
    const std::vector<Sighting> matches = Sightings{}.Matches(target);
    if (matches.empty()) FailShowingScreen(fmt::format("{} is not visible", target));
    return *matches.front().Seen;
}

std::vector<std::string> Driver::Texts(std::string_view target) const {
    return TextsWithin(target.empty() ? World::Current().Root() : Find(target));
}

std::string Driver::Text(std::string_view target) const {
    const std::vector<std::string> texts = Texts(target);
    return texts.empty() ? "" : texts.front();
}

void Driver::Shot(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    _application.SaveCapture(file);
}

void Driver::RunFrame(float speed) {
    if (speed > 0) {
        std::this_thread::sleep_until(_frameDue);
        const auto length =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>{frameSeconds / speed});
        // On time, the next frame is due one length after the last due time, so small delays do
        // not add up. If the game has fallen further behind, the due time moves up to now, and the
        // lost frames are not made up in a burst. At speed 20 a length is about 0.83 ms.
        _frameDue = std::max(_frameDue, Clock::now() - length) + length;
    }
    _application.Step(frameSeconds);
}

// Checks the condition before the first frame and again after the last, so 0 seconds checks once
// and runs nothing.
bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
    const int frames = FramesIn(seconds);
    for (int frame = 0; !condition(); ++frame) {
        if (frame == frames) return false;
        // With Speed at 0 the first 60 frames run unpaced, and the later ones at 20 times real
        // time.
        RunFrame(Speed == 0 && frame >= framesPerSecond ? longWaitSpeed : Speed);
    }
    return true;
}

/// Puts the pointer down on the target, and gives the pixel.
Vec2 Driver::PressOn(std::string_view target) {
    std::optional<Vec2> point;
    // The condition stores the point it finds, so the point comes from the frame now showing. Up
    // to 30 frames run while the target eases in.
    RunUntil([&] { return (point = FindOpenPoint(target)).has_value(); }, easeInSeconds);
    if (!point) FailToPress(target);
    const Vec2 position = *point * World::Get<Canvas>().PixelsPerUnit();
    Point(PointerEvent::Kind::Down, position);
    return position;
}

void Driver::Point(PointerEvent::Kind kind, Vec2 position) {
    _application.Send(PointerEvent{kind, position});
}

}  // namespace engine
