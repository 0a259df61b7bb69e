#include "story/tutorial/tutorial_bubble.h"

#include "battle/game_manager.h"
#include "core/helpers/text.h"
#include "core/home/main_screen_manager.h"
#include "engine/render3d/view/collider.h"
#include "engine/ui/canvas.h"
#include "story/tutorial/tutorial_manager.h"
#include "ui/shell/shell_widgets.h"

namespace game {
namespace {

/// How long a step waits for its control to appear, before its speech bubble takes the tap in the control's place.
constexpr float patienceSeconds = 3;
/// How often a step looks again at what lies around it, when nothing that it knows of has moved.
constexpr float replanSeconds = 0.25f;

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
    About.clear();
    for (const auto& name : Split(attributes.Text("About"), ' ')) {
        if (!name.empty()) About.emplace_back(name);
    }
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
    target.IsEmpty() ? StandAlone() : PointAt(target);
    PlaceControls();
}

void TutorialBubble::StandAlone() {
    Speech->CenterOn(World::Get<Canvas>().Size() / 2.f);
    const Rect speech = Speech->ScreenRect();
    OpenWindow(Window->IsActive() ? speech : Rect{speech.Center().x, speech.Center().y, 0, 0});
}

std::vector<Rect> TutorialBubble::AboutAreas() const {
    std::vector<Rect> areas;
    for (const std::string& name : About)
        areas.push_back(AreaOf(World::Current().Root().FindNamed(name, Search::ActiveOnly)));
    return areas;
}

void TutorialBubble::PointAt(const Rect& target) {
    const Vec2 screen = World::Get<Canvas>().Size();
    const Rect window = target.Grown(6);
    const Vec2 arrow = Arrow->Size(), speech = Speech->ScreenRect().Size();
    TutorialGround ground{.Window = window, .About = AboutAreas()};
    std::vector<float> inputs{target.X, target.Y, target.Width, target.Height, speech.x, speech.y, screen.x, screen.y};
    for (const Rect& area : ground.About) inputs.insert(inputs.end(), {area.X, area.Y, area.Width, area.Height});
    _placement.SecondsLeft -= World::Current().UnscaledDeltaTime();
    if (inputs != _placement.Inputs || _placement.SecondsLeft <= 0) {
        ground.ReadWords();
        _placement = {PlanTutorialStep(target, arrow, speech, ground, screen), std::move(inputs), replanSeconds};
    }
    const Vec2 away = _placement.Plan.Away;
    // Unturned, the arrow points down.
    Arrow->SetRotation(glm::degrees(std::atan2(away.x, -away.y)));
    Arrow->CenterOn(_placement.Plan.Tip + away * (TutorialPlan::TipReach * arrow.y));
    Speech->CenterOn(_placement.Plan.Speech);
    OpenWindow(window);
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
