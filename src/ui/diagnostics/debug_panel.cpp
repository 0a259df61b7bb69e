/*
 * Gathers machine facts and captured log lines as text for two diagnostics views, and holds the
 * tap counter that opens them and the banner for layout faults. Both views start from
 * `LogView::Show`, which wires the shared buttons, and fill their list through `SetLogs` and
 * `Append`. `DebugPanel` reads the logger's queue on show, refresh or clear, whereas `DebugWindow`
 * reads it once per show and then appends lines as the logger announces them.
 */
#include "ui/diagnostics/debug_panel.h"

#include <fmt/ranges.h>

#include "core/diagnostics/exception_logger.h"
#include "core/scenes/manager.h"
#include "core/state/resource_consts.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/render3d/world_renderer.h"
#include "engine/scene/left_out.h"
#include "ui/settings/settings_panel.h"

namespace game {
namespace {

const char* Said(bool fact) {
    return fact ? "True" : "False";
}

std::string GameInfo() {
    // Without a node of that name the count stays blank.
    const Node* pool = World::Current().Root().FindNamed("ObjectPool");
    const glm::ivec2 size = World::Get<Window>().Size();
    return "---Game Info---\n" +
           fmt::format("Object Pool Count: {0}\n", pool ? std::to_string(pool->ChildCount()) : "") +
           "Big Data Version: " + ResourceConsts::Get().Version + "\n" +
           fmt::format("Quality Level: {0}\n", World::Get<WorldRenderer>().QualityLevel) +
           fmt::format("Resolution: {0}x{1}\n", size.x, size.y) +
           fmt::format("DPI: {0}\n", World::Get<Device>().Graphics.Dpi);
}

std::string DeviceInfo() {
    const BatteryFacts battery = Device::Battery();
    return "---Device Info---\nDevice Name: " + Device::Name() + "\nDevice Model: " + Device::Model() + "\n" +
           fmt::format("Battery Level: {0}\n", battery.Level) + "Battery Status: " + battery.Status + "\n" +
           fmt::format("System Memory Size: {0}mb\n", World::Get<Device>().SystemMemoryMb) +
           fmt::format("Allocated Memory: {0}mb\n", Device::AllocatedMemoryMb()) +
           "Internet Reachability: " + Device::Reachability();
}

std::string GraphicsInfo() {
    const GraphicsFacts& graphics = World::Get<Device>().Graphics;
    return "\n---Graphics Info---\nGraphics Api: " + graphics.Api + "\nGraphics Device: " + graphics.Name +
           "\nGraphics Device Type: " + graphics.Api + "\nGraphics Device Version: " + graphics.Version + "\n" +
           fmt::format("Graphics Memory Size: {0}\n", graphics.MemoryMb) +
           fmt::format("Graphics Shader Level: {0}\n", graphics.ShaderLevel) +
           fmt::format("Graphics UVStartsAtTop: {0}\n", Said(false));
}

std::string ProcessorInfo() {
    const ProcessorFacts processor = Device::Processor();
    return "---Processor Info---\n" + fmt::format("Processor Count: {0}\n", processor.Count) +
           fmt::format("Processor Frequency: {0}Mhz\n", processor.FrequencyMhz) + "Processor Type: " + processor.Type;
}

/// But for the sensor, these are facts of our renderer, which asks for no more than OpenGL ES 3.0.
std::string SupportInfo() {
    return "\n---Support Info---\n" + fmt::format("Supports Compute Shaders: {0}\n", Said(false)) +
           fmt::format("Supports Accelerometer: {0}\n", Said(World::Get<Accelerometer>().IsSupported())) +
           fmt::format("Supports Async Compute: {0}\n", Said(false)) +
           fmt::format("Supports Async GPU Readback: {0}\n", Said(false)) +
           fmt::format("Supports Mip Streaming: {0}\n", Said(false)) +
           fmt::format("Supports Shadows: {0}\n", Said(true));
}

}  // namespace

void LogView::Show() {
    GetNode().SetAsLastSibling();
    SetActive(true);
    ExitBtn->SetAction(*this, [this] { Close(); });
    SendBtn->SetAction(*this, [this] {
        // Looked up at the press, so the view must sit below an `IManager` by then, not yet when
        // it is shown.
        const Handle<IManager> manager = GetNode().FindInParents<IManager>();
        manager->SettingsPanel->SendBugReport(*manager, "");
    });
}

void LogView::SetLogs(size_t limit) {
    // The old lines go first, so a limit of 0 just empties the list.
    LogsHolder->GetNode().DestroyChildren();
    const auto lines = World::Get<ExceptionLogger>().GetQueue();
    // `last` must not be asked for more than the span holds, hence the minimum: with a limit of
    // 101 and 30 lines it takes 30.
    for (const RichText& line : std::span{lines}.last(std::min(limit, lines.size()))) Append(line);
}

void LogView::Append(const RichText& line) {
    LogLine.Instantiate(LogsHolder->GetNode()).SetRichText(line);
    LogsHolder->ScrollToEnd();
}

void DebugPanel::Show() {
    LogView::Show();
    RefreshBtn->SetAction(*this, [this] { Refresh(); });
    ClearLogsBtn->SetAction(*this, [this] { ClearLogs(); });
    Refresh();
}

void DebugPanel::Refresh() {
    SetSystemInfo();
    SetLogs(ExceptionLogger::QueueLimit + 1);
}

void DebugPanel::ClearLogs() {
    // The queue is emptied too, or the next `Refresh` would bring the old lines back.
    World::Get<ExceptionLogger>().ClearQueue();
    SetLogs(0);
}

void DebugPanel::SetSystemInfo() const {
    Info->SetText(GameInfo() + DeviceInfo() + GraphicsInfo() + ProcessorInfo() + SupportInfo());
}

void DebugWindow::Show() {
    LogView::Show();
    SetLogs(MaxLines);
    auto& newLines = World::Get<ExceptionLogger>().AddToQueueEvent;
    // Drops the listener of an earlier `Show`; otherwise each reopening would add every new line
    // once more.
    newLines.Clear();
    // A line can be logged in the middle of layout or drawing, when the scene must not change.
    newLines.Add(*this, [this](const RichText& line) { Invoke(0, [this, line] { AddToQueueEvent(line); }); });
}

void DebugWindow::AddToQueueEvent(const RichText& line) {
    Append(line);
    // One line comes in at a time, so taking out the oldest is enough to hold the limit: the 102nd
    // line pushes out the first.
    if (const Node& lines = LogsHolder->GetNode(); lines.ChildCount() > MaxLines) lines.Child(0).Destroy();
}

void DebugTapTrigger::OnPointerClick(const Press&) {
    // Taps 1 to 20 only count; the 21st resets the count and opens. No time limit applies, so slow
    // taps add up too.
    if (++_count <= 20) return;
    _count = 0;
    // The window is used unchecked, so at least one of the two must be wired.
    panel ? panel->Show() : window->Show();
}

void LeftOutBanner::OnCreate() {
#ifndef NDEBUG
    // Rebuilds the whole text from the list, and hides the banner while that list is empty.
    const auto show = [this] {
        const std::vector<std::string>& faults = World::Get<LeftOut>().Faults;
        Faults->SetText(fmt::format("{}", fmt::join(faults, "\n")));
        SetActive(!faults.empty());
    };
    World::Get<LeftOut>().Added.Add(*this, [show](const std::string&) { show(); });
    // Faults recorded before this listener was added raised no event here, so they are picked up
    // now.
    show();
#endif
}

}  // namespace game
