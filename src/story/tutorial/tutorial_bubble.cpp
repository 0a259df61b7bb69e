#include "story/tutorial/tutorial_bubble.h"

#include "battle/game_manager.h"
#include "core/helpers/text.h"
#include "core/home/main_screen_manager.h"
#include "engine/render3d/view/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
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

/// The arrow's icon fills its box, and its tip lies this share of the box's height beyond the middle.
constexpr float tipReach = 0.455f;
/// The tip reaches this far into what it points at, and bobs back this far from there.
constexpr float tipInset = 3, bobTravel = 10;
constexpr float margin = 16;
/// The cost of each unit of area that had better never be hidden, against 10 for what the step is about.
constexpr float hard = 1e5f;
/// How often a step looks again at what lies around it, when nothing that it knows of has moved.
constexpr float replanSeconds = 0.25f;

/// What lies under a step, by how much the arrow and the speech should keep off it.
struct Ground {
    Rect Window;
    std::vector<Rect> About, Texts, Titles;
    /// The words of the target and of what the step is about.
    std::vector<Rect> AboutTexts;
};

float Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.IsEmpty() ? 0 : both.Width * both.Height;
}

float Overlap(const Rect& area, const std::vector<Rect>& others) {
    float sum = 0;
    for (const Rect& other : others) sum += Overlap(area, other);
    return sum;
}

Rect Spanning(Vec2 from, Vec2 to) {
    const Vec2 low = glm::min(from, to), high = glm::max(from, to);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect Around(Vec2 center, Vec2 half) {
    return Spanning(center - half, center + half);
}

/// How far the point is from the rectangle; 0 on it or in it.
float Gap(const Rect& area, Vec2 point) {
    const Vec2 outside = glm::max(glm::max(area.Origin() - point, point - (area.Origin() + area.Size())), Vec2{0});
    return glm::length(outside);
}

bool IsWithin(const Rect& area, Vec2 screen) {
    return area.X >= 0 && area.Y >= 0 && area.Right() <= screen.x && area.Bottom() <= screen.y;
}

/// Where the letters of a label are, whatever the room of the label.
Rect LettersOf(const Label& label) {
    return Spanning(label.ToScreen(label.TextOrigin()), label.ToScreen(label.TextOrigin() + label.Layout().Size()));
}

/// The words that the player can see, outside the tutorial: neither scrolled away nor under something opaque.
void ReadWords(Ground& ground) {
    const std::vector<Box*> boxes = World::Get<Canvas>().VisibleBoxes();
    const auto isOwn = [](const Box* box) { return box->GetNode().FindInParents<TutorialManager>() != nullptr; };
    std::vector<std::pair<size_t, Rect>> covers;
    for (size_t index = 0; index < boxes.size(); ++index) {
        const Surface& surface = boxes[index]->GetSurface();
        if (surface.Top.A >= 0.95f && surface.Bottom.A >= 0.95f && !isOwn(boxes[index]))
            covers.emplace_back(index, boxes[index]->VisibleRect());
    }
    for (size_t index = 0; index < boxes.size(); ++index) {
        const auto* label = dynamic_cast<const Label*>(boxes[index]);
        if (!label || label->Text().empty() || isOwn(label)) continue;
        const Rect letters = LettersOf(*label).Intersection(label->VisibleRect());
        const auto hides = [&](const auto& cover) {
            return cover.first > index && cover.second.Intersection(letters) == letters;
        };
        if (letters.IsEmpty() || std::ranges::any_of(covers, hides)) continue;
        ground.Texts.push_back(letters);
        const auto isAbout = [&](const Rect& area) { return !area.Intersection(letters).IsEmpty(); };
        if (isAbout(ground.Window) || std::ranges::any_of(ground.About, isAbout)) ground.AboutTexts.push_back(letters);
        const TextStyle& font = label->GetLabelStyle().Font;
        if (font.Face == Typeface::Title && font.Size >= 32) ground.Titles.push_back(letters);
    }
}

/// An arrow whose tip touches the target, and what it costs to stand there.
struct Pointer {
    Vec2 Tip{0}, Away{0}, Back{0};
    Rect Footprint;
    float Cost = 0;
};

/// On each side of the target, at points along that edge: an arrow may hide no letters, and had better hide nothing
/// that the step is about.
std::vector<Pointer> Pointers(const Rect& target, Vec2 arrow, const Ground& ground, Vec2 screen) {
    constexpr int steps = 4;
    const float length = arrow.y * (0.5f + tipReach) + bobTravel, width = arrow.x;
    std::vector<Pointer> pointers;
    for (const Vec2 away : {Vec2{0, -1}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{1, 0}}) {
        const Vec2 along{std::abs(away.y), std::abs(away.x)};
        const Vec2 middle = target.Center() + away * (target.Size() / 2.f - tipInset);
        const float room = std::max(0.f, glm::dot(along, target.Size()) / 2 - width / 2 - tipInset);
        for (int step = -steps; step <= steps; ++step) {
            const float shift = room * static_cast<float>(step) / steps;
            const Vec2 tip = middle + along * shift;
            const Vec2 back = tip + away * length;
            const Rect footprint = Spanning(tip - along * (width / 2), back + along * (width / 2));
            if (!IsWithin(footprint, screen)) continue;
            const float cost = hard * Overlap(footprint, ground.Texts) + 10 * Overlap(footprint, ground.About) +
                               0.5f * std::abs(shift);
            pointers.push_back({tip, away, back, footprint, cost});
        }
    }
    return pointers;
}

/// Places for the speech: across the whole screen, and against the back of each arrow.
std::vector<Vec2> SpeechPlaces(const std::vector<Pointer>& pointers, Vec2 half, Vec2 screen) {
    constexpr float grid = 32;
    const Vec2 low = half + margin, high = glm::max(screen - half - margin, low);
    std::vector<Vec2> places;
    for (float y = low.y;; y = std::min(y + grid, high.y)) {
        for (float x = low.x;; x = std::min(x + grid, high.x)) {
            places.emplace_back(x, y);
            if (x >= high.x) break;
        }
        if (y >= high.y) break;
    }
    for (const Pointer& pointer : pointers) {
        const Vec2 along{std::abs(pointer.Away.y), std::abs(pointer.Away.x)};
        const Vec2 center = pointer.Back + pointer.Away * (glm::dot(Vec2{along.y, along.x}, half) + 2);
        const float slide = std::max(0.f, glm::dot(along, half) - 2 * margin);
        for (const float shift : {0.f, -slide, slide}) places.push_back(glm::clamp(center + along * shift, low, high));
    }
    return places;
}

struct Plan {
    Vec2 Tip{0}, Away{0}, Speech{0};
};

/// The arrow and the speech together: the speech keeps off the target, titles, the arrow and what the step is about,
/// then off other words, and stays near the back of the arrow.
Plan PlanAround(const Rect& target, Vec2 arrow, Vec2 speech, const Ground& ground, Vec2 screen) {
    const Vec2 half = speech / 2.f;
    std::vector<Pointer> pointers = Pointers(target, arrow, ground, screen);
    if (pointers.empty()) {
        const Vec2 tip = target.Center() + Vec2{0, target.Height / 2 - tipInset};
        pointers.push_back({tip, {0, 1}, tip + Vec2{0, arrow.y}, {}, 0});
    }
    std::vector<std::pair<Vec2, float>> places;
    for (const Vec2 place : SpeechPlaces(pointers, half, screen)) {
        const Rect area = Around(place, half);
        places.emplace_back(place, hard * Overlap(area, ground.Window) + 10 * Overlap(area, ground.About) +
                                       hard * Overlap(area, ground.Titles) + 4 * Overlap(area, ground.Texts) +
                                       200 * Overlap(area, ground.AboutTexts));
    }
    Plan best;
    float lowest = std::numeric_limits<float>::max();
    for (const Pointer& pointer : pointers) {
        for (const auto& [place, placeCost] : places) {
            const Rect area = Around(place, half);
            const float cost =
                pointer.Cost + placeCost + hard * Overlap(area, pointer.Footprint) + 30 * Gap(area, pointer.Back);
            if (cost < lowest) {
                lowest = cost;
                best = {pointer.Tip, pointer.Away, place};
            }
        }
    }
    return best;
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
    Ground ground{.Window = window, .About = AboutAreas(), .Texts = {}, .Titles = {}};
    std::vector<float> inputs{target.X, target.Y, target.Width, target.Height, speech.x, speech.y, screen.x, screen.y};
    for (const Rect& area : ground.About) inputs.insert(inputs.end(), {area.X, area.Y, area.Width, area.Height});
    _placement.SecondsLeft -= World::Current().UnscaledDeltaTime();
    if (inputs != _placement.Inputs || _placement.SecondsLeft <= 0) {
        ReadWords(ground);
        const Plan plan = PlanAround(target, arrow, speech, ground, screen);
        _placement = {plan.Tip, plan.Away, plan.Speech, std::move(inputs), replanSeconds};
    }
    const Vec2 away = _placement.Away;
    // Unturned, the arrow points down.
    Arrow->SetRotation(glm::degrees(std::atan2(away.x, -away.y)));
    Arrow->CenterOn(_placement.Tip + away * (tipReach * arrow.y));
    Speech->CenterOn(_placement.Speech);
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
