#include "story/tutorial/tutorial_placement.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "story/tutorial/tutorial_manager.h"

namespace game {
namespace {

/// The tip reaches this far into what it points at, and bobs back this far from there.
constexpr float tipInset = 3, bobTravel = 10;
constexpr float margin = 16;
// What hiding each unit of area costs: of what had better never be hidden, of what the step is about, of its words
// and of other words. Each unit of the gap between the speech and the arrow costs as much as `gap`.
constexpr float hard = 1e5f, about = 10, aboutWords = 200, words = 4, gap = 30;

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

}  // namespace

void TutorialGround::ReadWords() {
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
        Texts.push_back(letters);
        const auto isAbout = [&](const Rect& area) { return !area.Intersection(letters).IsEmpty(); };
        if (isAbout(Window) || std::ranges::any_of(About, isAbout)) AboutTexts.push_back(letters);
        const TextStyle& font = label->GetLabelStyle().Font;
        if (font.Face == Typeface::Title && font.Size >= 32) Titles.push_back(letters);
    }
}

namespace {

/// An arrow whose tip touches the target, and what it costs to stand there.
struct Pointer {
    Vec2 Tip{0}, Away{0}, Back{0};
    Rect Footprint;
    float Cost = 0;
};

/// On each side of the target, at points along that edge: an arrow may hide no letters, and had better hide nothing
/// that the step is about.
std::vector<Pointer> Pointers(const Rect& target, Vec2 arrow, const TutorialGround& ground, Vec2 screen) {
    constexpr int steps = 4;
    const float length = arrow.y * (0.5f + TutorialPlan::TipReach) + bobTravel, width = arrow.x;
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
            const float cost = hard * Overlap(footprint, ground.Texts) + about * Overlap(footprint, ground.About) +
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

}  // namespace

TutorialPlan PlanTutorialStep(const Rect& target, Vec2 arrow, Vec2 speech, const TutorialGround& ground, Vec2 screen) {
    const Vec2 half = speech / 2.f;
    std::vector<Pointer> pointers = Pointers(target, arrow, ground, screen);
    if (pointers.empty()) {
        const Vec2 tip = target.Center() + Vec2{0, target.Height / 2 - tipInset};
        pointers.push_back({tip, {0, 1}, tip + Vec2{0, arrow.y}, {}, 0});
    }
    std::vector<std::pair<Vec2, float>> places;
    for (const Vec2 place : SpeechPlaces(pointers, half, screen)) {
        const Rect area = Around(place, half);
        places.emplace_back(place, hard * Overlap(area, ground.Window) + about * Overlap(area, ground.About) +
                                       hard * Overlap(area, ground.Titles) + words * Overlap(area, ground.Texts) +
                                       aboutWords * Overlap(area, ground.AboutTexts));
    }
    TutorialPlan best;
    float lowest = std::numeric_limits<float>::max();
    for (const Pointer& pointer : pointers) {
        for (const auto& [place, placeCost] : places) {
            const Rect area = Around(place, half);
            const float cost =
                pointer.Cost + placeCost + hard * Overlap(area, pointer.Footprint) + gap * Gap(area, pointer.Back);
            if (cost < lowest) {
                lowest = cost;
                best = {pointer.Tip, pointer.Away, place};
            }
        }
    }
    return best;
}

}  // namespace game
