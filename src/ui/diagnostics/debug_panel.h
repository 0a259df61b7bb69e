#pragma once

#include "core/prelude.h"

namespace game {

/// What the two diagnostics panels share: the captured log, and a button that sends it as a bug report.
class LogView : public Component {
public:
    virtual void Show();
    void Close() { SetActive(false); }

    Handle<Button> ExitBtn, SendBtn;
    Handle<ScrollView> LogsHolder;
    Prefab<Label> LogLine;
    WIRED(ExitBtn, SendBtn, LogsHolder, LogLine)

protected:
    /// Lists the last `limit` captured lines, and scrolls to their end.
    void SetLogs(size_t limit);
    void Append(const RichText& line);
};

/// Facts about the game and the machine, beside the captured log.
class DebugPanel : public LogView {
public:
    void Show() override;
    void Refresh();
    void ClearLogs();

    Handle<Button> RefreshBtn, ClearLogsBtn;
    Handle<Label> Info;
    WIRED(RefreshBtn, ClearLogsBtn, Info)

private:
    void SetSystemInfo() const;
};

/// The latest log lines, live. Once shown it keeps listening until its scene ends.
class DebugWindow : public LogView {
public:
    static constexpr int MaxLines = 101;

    void Show() override;

private:
    void AddToQueueEvent(const RichText& line);
};

/// An invisible target that opens the panel, or else the window, on every 21st tap.
class DebugTapTrigger : public Component, public PointerHandler {
public:
    OptionalHandle<DebugPanel> panel;
    OptionalHandle<DebugWindow> window;
    WIRED(panel, window)

private:
    void OnPointerClick(const Press&) override;

    int _count = 0;
};

/// In a development build, names at the top of the screen each part of a layout that failed and was left out.
class LeftOutBanner : public Component {
public:
    Handle<Label> Faults;
    WIRED(Faults)

private:
    void OnCreate() override;
};

}  // namespace game
