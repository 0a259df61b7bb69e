#include "story/tutorial/tutorial_bubble.h"

#include "battle/game_manager.h"
#include "core/home/main_screen_manager.h"
#include "engine/render3d/view/collider.h"
#include "engine/ui/canvas.h"
#include "story/tutorial/tutorial_manager.h"
#include "ui/shell/shell_widgets.h"

namespace game {
namespace {

/// How long a step waits for its control to appear, before its speech bubble takes the tap in the control's place.
constexpr float patienceSeconds = 3;

/// Where the player sees a node of the interface or of the world; empty if nowhere.
Rect AreaOf(const Node* node) {
    if (!node || !node->IsActiveInHierarchy()) return {};
    if (const auto* box = node->Find<Box>()) return box->VisibleRect();
    const auto* collider = node->FindInChildren<Collider>();
    return collider ? collider->ScreenBounds() : Rect{};
}

/// Lays the box out again only if its size changes.
void Cover(Box& box, const Rect& area) {
    const Vec2 size = glm::round(area.Size());
    if (glm::distance(box.Size(), size) > 1) box.SetSize(size.x, size.y);
    box.CenterOn(area.Center());
}

/// Which way from the target the speech stands, given the room that it and its arrow need: above or below, towards the
/// middle of the screen, unless only the other way has room; beside the target if neither has.
Vec2 SideOf(const Rect& target, Vec2 need, Vec2 screen) {
    const Vec2 up{0, -1}, down{0, 1}, left{-1, 0}, right{1, 0};
    const float roomAbove = target.Y, roomBelow = screen.y - target.Bottom();
    const float roomLeft = target.X, roomRight = screen.x - target.Right();
    const bool isAbove = target.Center().y > screen.y / 2;
    if ((isAbove ? roomAbove : roomBelow) >= need.y) return isAbove ? up : down;
    if ((isAbove ? roomBelow : roomAbove) >= need.y) return isAbove ? down : up;
    if (std::max(roomLeft, roomRight) >= need.x) return roomRight >= roomLeft ? right : left;
    return isAbove ? up : down;
}

}  // namespace

void TutorialBubbleHolder::Configure(const Attributes& attributes) {
    const auto type = ParseEnum<TutorialType>(attributes.Text("Type"));
    if (!type) throw ContentError(fmt::format("'{}' is no tutorial", attributes.Text("Type")));
    Type = *type;
}

void TutorialButton::OnPointerClick(const Press&) {
    if (OnClick) OnClick();
}

void TutorialBubble::WireFields(Wirer& wirer) {
    WIRE(ClearFlag, NotificationButton, Speech, Window, Shade, Arrow);
}

void TutorialBubble::Configure(const Attributes& attributes) {
    Flag = attributes.Choice("Flag", {"None", "Mainscreen", "Game"}, ManagerFlag::None);
    ClearOnly = attributes.Bool("ClearOnly");
    Target = attributes.Text("Target");
    const std::string action = attributes.Text("Action");
    if (action.empty()) return;
    if (Flag == ManagerFlag::None) throw ContentError("A tutorial step with an action needs a Flag");
    if (Flag == ManagerFlag::Mainscreen) MainScreenManagerClear = MainScreenTutorialEventHandler(action);
    if (Flag == ManagerFlag::Game) GameManagerClear = TutorialEventHandler(action);
}

void TutorialBubble::OnCreate() {
    _manager = GetNode().FindInParents<TutorialManager>();
    if (ClearFlag) ClearFlag->OnClick = [this] { Activate(); };
}

void TutorialBubble::SetHighlight(bool isOn) const {
    if (NotificationButton) isOn ? NotificationButton->ShowFire() : NotificationButton->HideFire();
}

void TutorialBubble::Activate() {
    IsReady = true;
    if (Flag == ManagerFlag::Mainscreen) MainScreenManagerClear.Run(*_manager->Home);
    if (Flag == ManagerFlag::Game) GameManagerClear.Run(*_manager->Battle);
    // Some actions clear the step themselves, and one press must not clear two.
    if (_manager->Current() == this) _manager->ClearFlag();
}

bool TutorialBubble::AwaitsOwnTurn() const {
    if (Flag != ManagerFlag::Game || !GameManagerClear.IsOwnTurn) return false;
    // The turn passes to the player at the enemy's end of turn, but is theirs to play once it has started.
    const GameManager& battle = *_manager->Battle;
    return !battle.IsMyTurn() || !battle.IsEndTurnButtonVisible();
}

Node* TutorialBubble::FindTarget() const {
    // While the enemy plays, the step tells what comes next, and offers nothing to press until the player's turn.
    if (AwaitsOwnTurn()) return nullptr;
    if (!Target.empty()) return World::Current().Root().FindNamed(Target, Search::ActiveOnly);
    if (Flag == ManagerFlag::Mainscreen) return MainScreenManagerClear.Find(*_manager->Home);
    return Flag == ManagerFlag::Game ? GameManagerClear.Find(*_manager->Battle) : nullptr;
}

bool TutorialBubble::PointsIntoWorld() const {
    const Node* target = FindTarget();
    return target && !target->Find<Box>();
}

void TutorialBubble::OnLateFrame() {
    if (!AwaitsOwnTurn()) _secondsShown += DeltaTime();
    const Rect target = AreaOf(FindTarget());
    Arrow->SetActive(!target.IsEmpty());
    Window->SetActive(!target.IsEmpty() || (ClearFlag && _secondsShown > patienceSeconds));
    target.IsEmpty() ? StandAlone() : PointAt(target.Grown(6));
    PlaceControls();
}

void TutorialBubble::StandAlone() {
    Speech->CenterOn(World::Get<Canvas>().Size() / 2.f);
    const Rect speech = Speech->ScreenRect();
    OpenWindow(Window->IsActive() ? speech : Rect{speech.Center().x, speech.Center().y, 0, 0});
}

void TutorialBubble::PointAt(const Rect& target) {
    constexpr float margin = 16;
    const Vec2 screen = World::Get<Canvas>().Size();
    const float arrow = Arrow->Size().y;
    const Vec2 half = Speech->ScreenRect().Size() / 2.f;
    const Vec2 away = SideOf(target, 2.f * half + arrow + margin, screen);
    const Vec2 edge = target.Center() + away * target.Size() / 2.f;
    // Unturned, the arrow points down.
    Arrow->SetRotation(glm::degrees(std::atan2(away.x, -away.y)));
    Arrow->CenterOn(edge + away * (arrow / 2));
    const Vec2 speech = edge + away * (arrow + glm::dot(glm::abs(away), half));
    Speech->CenterOn(glm::clamp(speech, half + margin, screen - half - margin));
    OpenWindow(target);
}

void TutorialBubble::PlaceControls() const {
    constexpr float inset = 16, height = 48;
    const Rect speech = Speech->ScreenRect();
    Cover(*_manager->Controls, {speech.X + inset, speech.Bottom() - inset - height, speech.Width - 2 * inset, height});
}

void TutorialBubble::OpenWindow(const Rect& area) {
    Cover(*Window, area);
    // The shade is nothing but a border, wide enough to reach every edge of the screen.
    Cover(*Shade, area.Grown(Shade->GetSurface().BorderWidth));
}

}  // namespace game
