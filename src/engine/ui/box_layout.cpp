/*
 * Measures a tree of boxes and hands out their rectangles. A width is settled from the style, the
 * room or the content, and a height is then asked for at that width. Line and Rows are
 * short-lived: their constructors do all the sizing, after which Height and Place only read the
 * result. BoxLayout picks between them by the parent's flow, and keeps natural sizes in each box's
 * _measures, so that measuring and placing share the work. Line and Rows refer to the parent's
 * style, and Rows also keeps spans of the caller's list of children, so both must outlive them.
 */
#include "engine/ui/box_layout.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace engine {
namespace {

/// Sums of fractions of a unit must not make a line overflow.
constexpr float slack = 0.01f;

using Boxes = std::span<Box* const>;
/// A height is unknown while a parent is still finding out its own.
using MaybeHeight = std::optional<float>;

const Length& LengthOn(const BoxStyle& style, int axis) {
    return axis == 0 ? style.Width : style.Height;
}

/// A fixed size holds over the limits, which usually come from the theme.
Vec2 LimitsOn(const BoxStyle& style, int axis) {
    if (LengthOn(style, axis).IsFixed() && style.Grow == 0) return {0, std::numeric_limits<float>::max()};
    // Limits are in the box's own units, so Zoom scales them like its size. The cap at 1e9 keeps
    // the default maximum, the largest float, from becoming infinite when Zoom is above 1.
    return Vec2{style.MinSize[axis], std::min(style.MaxSize[axis], 1e9f)} * style.Zoom;
}

float Limited(const BoxStyle& style, int axis, float size) {
    const Vec2 limits = LimitsOn(style, axis);
    // The minimum is applied last and so wins over a smaller maximum: with limits of 50 and 40, a
    // size of 45 becomes 50. std::clamp does not allow such limits.
    return std::max(limits.x, std::min(size, limits.y));
}

// The size that the style alone settles, or nothing if it is up to the content or is a share of an
// unknown room. A share counts the margin in and is not zoomed: 50% of 400 with margins of 10 on
// both sides gives 180.
std::optional<float> GivenSize(const BoxStyle& style, int axis, std::optional<float> room) {
    const Length& length = LengthOn(style, axis);
    if (length.IsFixed()) return Limited(style, axis, length.Value * style.Zoom);
    if (length.IsContent() || !room) return std::nullopt;
    return Limited(style, axis, length.In(*room) - style.Margin.Total()[axis]);
}

enum class Fit { Natural, AtMost, Stretch };

// The first rule that applies wins: the style's own width, then a known height times the aspect,
// then the fit. The result leaves out the margin, which is why it is taken off the room here.
float WidthIn(Box& box, float room, MaybeHeight roomHeight, Fit fit) {
    const BoxStyle& style = box.Style();
    if (const auto given = GivenSize(style, 0, room)) return *given;
    if (const auto height = GivenSize(style, 1, roomHeight); height && style.Aspect > 0) return *height * style.Aspect;
    if (fit == Fit::Natural) return BoxLayout::NaturalWidth(box);
    const float available = room - style.Margin.Total().x;
    return Limited(style, 0, fit == Fit::Stretch ? available : std::min(BoxLayout::NaturalWidth(box), available));
}

// Needs the final width, as content may wrap differently at another. With AtMost, a box that
// cannot shrink keeps its natural height even if it sticks out: 120 in a room of 80 stays 120.
float HeightIn(Box& box, float width, MaybeHeight room, Fit fit) {
    const BoxStyle& style = box.Style();
    if (const auto given = GivenSize(style, 1, room)) return *given;
    if (!room || fit == Fit::Natural || style.Aspect > 0) return BoxLayout::NaturalHeight(box, width);
    const float available = *room - style.Margin.Total().y;
    if (fit == Fit::Stretch) return Limited(style, 1, available);
    const float natural = BoxLayout::NaturalHeight(box, width);
    return natural > available && BoxLayout::CanShrink(box, 1) ? Limited(style, 1, available) : natural;
}

float ShareBefore(Align align) {
    // Indexed by the order of Align. Stretch has a share too, because a fixed size or a limit can
    // keep a stretched box from filling the room; it is then centred.
    return std::array{0.0f, 0.5f, 1.0f, 0.5f}[static_cast<size_t>(align)];
}

Vec2 ShareBefore(Anchor anchor) {
    if (anchor < Anchor::TopLeft || anchor == Anchor::Point) return Vec2{0.5f};
    // Relies on the nine places from TopLeft to BottomRight being declared row by row. Right is
    // place 5, so column 2 and row 1, which gives shares of 1 and 0.5.
    const int place = static_cast<int>(anchor) - static_cast<int>(Anchor::TopLeft);
    return Vec2{glm::ivec2{place % 3, place / 3}} / 2.0f;
}

Rect RectAt(Vec2 origin, Vec2 size) {
    return {origin.x, origin.y, size.x, size.y};
}

// An offset that was never set has a value of 0 and moves nothing. A percentage counts from the
// room, not from the box.
Vec2 ShiftOf(const BoxStyle& style, Vec2 room) {
    return {style.X.In(room.x), style.Y.In(room.y)};
}

/// A stacked box's size. A parent with no width of its own does not squeeze what is anchored to it.
Vec2 StackedSize(Box& box, float room, MaybeHeight roomHeight) {
    const BoxStyle& style = box.Style();
    // The comparison takes in None and Fill, the two values declared before TopLeft.
    Fit fit = style.AnchoredAt <= Anchor::Fill ? Fit::Stretch : Fit::AtMost;
    if (fit == Fit::AtMost && (style.AnchoredAt == Anchor::Point || room <= 0)) fit = Fit::Natural;
    float width = WidthIn(box, room, roomHeight, fit);
    if (fit == Fit::Stretch && style.Aspect > 0 && roomHeight && style.Width.IsContent()) {
        // Filling must not break the aspect, so the shorter side decides. In a room of 400 by 90
        // with an aspect of 2, the width drops from 400 to 180, and the height that follows from
        // it is 90.
        width = std::min(width, std::max(0.0f, *roomHeight - style.Margin.Total().y) * style.Aspect);
    }
    return {width, HeightIn(box, width, roomHeight, fit)};
}

float StackedHeight(Boxes boxes, float width) {
    float height = 0;
    // No room height is passed on, since it is what is being worked out here; a child with a
    // percentage height counts with its natural one.
    for (Box* box : boxes) height = std::max(height, StackedSize(*box, width, {}).y + box->Style().Margin.Total().y);
    return height;
}

float WidestOf(Boxes boxes) {
    float width = 0;
    for (Box* box : boxes) width = std::max(width, BoxLayout::NaturalWidth(*box) + box->Style().Margin.Total().x);
    return width;
}

/// One row or column of boxes.
class Line {
public:
    // Sizes every box at once. In a row the lengths are widths, so heights wait until growing and
    // shrinking are over; in a column each width comes first, because the length is a height that
    // depends on it.
    Line(const BoxStyle& parent, Boxes boxes, float width, MaybeHeight height)
        : _parent(parent), _axis(parent.ChildFlow == Flow::Row ? 0 : 1) {
        const MaybeHeight length = _axis == 0 ? width : height;
        for (Box* box : boxes) {
            const BoxStyle& style = box->Style();
            // A growing box without a size of its own starts from 0, so that the room is split by
            // weight and not by content. If the length is unknown there is nothing to split, and
            // it counts with its natural size.
            const bool startsEmpty = length && style.Grow > 0 && LengthOn(style, _axis).IsContent();
            Vec2 size{0};
            if (_axis == 1) size.x = WidthIn(*box, width, height, FitAcross(style));
            if (!startsEmpty) {
                size[_axis] = _axis == 0 ? WidthIn(*box, width, height, Fit::Natural)
                                         : HeightIn(*box, size.x, height, Fit::Natural);
            }
            // A growing box may still be 0 long here, but its gap has to be counted before the
            // rest is shared out.
            _items.push_back({box, size, style.Grow > 0 || size[_axis] > 0});
        }
        if (length) {
            // Growing comes first because it also raises growing boxes to their minimum, even with
            // no room left. Only then is the real excess known.
            Grow(*length);
            Shrink(*length);
        }
        if (_axis == 1) return;
        for (Item& item : _items) item.Size.y = HeightIn(*item.Of, item.Size.x, height, FitAcross(item.Of->Style()));
    }

    float Height() const {
        if (_axis == 1) return Used();
        float height = 0;
        for (const Item& item : _items) height = std::max(height, item.Size.y + item.Of->Style().Margin.Total().y);
        return height;
    }

    void Place(const Rect& room) const {
        const int across = 1 - _axis;
        // The spare room may be negative. Spread takes that as 0, so a line that is too long
        // begins at the start edge and runs over the end.
        const Spread spread{_parent.JustifyChildren, room.Size()[_axis] - Used(), SpacedCount()};
        float cursor = spread.Start;
        for (const Item& item : _items) {
            const BoxStyle& style = item.Of->Style();
            const Vec2 outer = item.Size + style.Margin.Total();
            Vec2 place{0};
            place[_axis] = cursor;
            place[across] = (room.Size() - outer)[across] * ShareBefore(AlignOf(style));
            // The style's offset moves this box alone: the cursor does not include it, so the
            // neighbours stay where they are.
            BoxLayout::Place(
                *item.Of,
                RectAt(room.Origin() + place + style.Margin.Start() + ShiftOf(style, room.Size()), item.Size));
            cursor += outer[_axis] + (item.IsSpaced ? _parent.Gap[_axis] + spread.Between : 0);
        }
    }

private:
    struct Item {
        Box* Of;
        Vec2 Size;
        /// What has no length gets no gap either.
        bool IsSpaced;
    };

    // The box's own choice goes before the parent's. With neither, a row centres its boxes and a
    // column stretches them.
    Align AlignOf(const BoxStyle& child) const {
        return child.AlignSelf.value_or(_parent.AlignChildren.value_or(_axis == 0 ? Align::Center : Align::Stretch));
    }

    Fit FitAcross(const BoxStyle& child) const { return AlignOf(child) == Align::Stretch ? Fit::Stretch : Fit::AtMost; }

    int SpacedCount() const { return static_cast<int>(std::ranges::count(_items, true, &Item::IsSpaced)); }

    float Used() const {
        // Gaps lie between spaced boxes only: three boxes of which one is empty, with a gap of 8,
        // use 8 and not 16.
        float used = _parent.Gap[_axis] * static_cast<float>(std::max(SpacedCount() - 1, 0));
        for (const Item& item : _items) used += (item.Size + item.Of->Style().Margin.Total())[_axis];
        return used;
    }

    /// Shares out what is left. A box that its limits stop drops out, and the others share again.
    void Grow(float length) {
        std::vector<Item*> growing;
        for (Item& item : _items) {
            if (item.Of->Style().Grow > 0) growing.push_back(&item);
        }
        // For example, 300 is shared by weights 1 and 2 without gaps, and the second box may be at
        // most 150. The share is 100, so the second wants 200, stops at 150 and leaves; the first
        // then gets the remaining 150. Each pass ends the loop or removes a box, so it cannot run
        // forever.
        while (!growing.empty()) {
            float weights = 0;
            for (const Item* item : growing) weights += item->Of->Style().Grow;
            const float share = std::max(length - Used(), 0.0f) / weights;
            const auto wanted = [&](const Item* item) { return item->Size[_axis] + share * item->Of->Style().Grow; };
            const auto allowed = [&](const Item* item) { return Limited(item->Of->Style(), _axis, wanted(item)); };
            // Comparing floats exactly works here, as Limited returns the very same number when no
            // limit is hit.
            const auto stopped =
                std::ranges::find_if(growing, [&](const Item* item) { return allowed(item) != wanted(item); });
            if (stopped == growing.end()) {
                for (Item* item : growing) item->Size[_axis] = wanted(item);
                return;
            }
            (*stopped)->Size[_axis] = allowed(*stopped);
            growing.erase(stopped);
        }
    }

    /// Takes what is lacking from the longest of the boxes that can give, so that a short caption stays whole.
    void Shrink(float length) {
        const float excess = Used() - length;
        // Without this tolerance, rounding alone could shorten a caption that fits.
        if (excess <= slack) return;
        std::vector<Item*> giving;
        float high = 0;
        for (Item& item : _items) {
            if (!LengthOn(item.Of->Style(), _axis).IsContent() || !BoxLayout::CanShrink(*item.Of, _axis)) continue;
            giving.push_back(&item);
            high = std::max(high, item.Size[_axis]);
        }
        const auto capped = [this](const Item* item, float cap) {
            return Limited(item->Of->Style(), _axis, std::min(item->Size[_axis], cap));
        };
        float low = 0;
        // Halves the range to find one cap for all the giving boxes. With an excess of 60 and
        // lengths of 200, 150 and 40, it closes in on 145: the first gives 55, the second 5 and
        // the third nothing.
        for (int step = 0; step < 24; ++step) {
            const float cap = (low + high) / 2;
            float gained = 0;
            for (const Item* item : giving) gained += item->Size[_axis] - capped(item, cap);
            (gained >= excess ? low : high) = cap;
        }
        // The low end is the largest cap tried that gained enough, so rounding leaves the line
        // short rather than long. If no cap gained enough it is still 0, and each giving box goes
        // down to its minimum.
        for (Item* item : giving) item->Size[_axis] = capped(item, low);
    }

    const BoxStyle& _parent;
    int _axis;
    std::vector<Item> _items;
};

/// A wrapping row's lines, or a grid's rows.
class Rows {
public:
    Rows(const BoxStyle& parent, Boxes boxes, float width) : _parent(parent), _width(width) {
        if (IsGrid()) MeasureCells(boxes);
        while (!boxes.empty()) {
            // Both ways take at least one box, which is what makes this loop end. A grid's last
            // row may be shorter than the others.
            const Boxes row = boxes.first(IsGrid() ? std::min<size_t>(_columns, boxes.size()) : CountThatFits(boxes));
            _rows.emplace_back(row, HeightOf(row));
            boxes = boxes.subspan(row.size());
        }
    }

    float Height() const {
        float height = 0;
        for (const auto& row : _rows) height += row.second + _parent.Gap.y;
        // The loop adds a gap after every row, so one is taken off; the maximum covers having no
        // rows at all.
        return std::max(0.0f, height - _parent.Gap.y);
    }

    void Place(const Rect& room) const {
        float top = room.Y;
        for (const auto& [boxes, height] : _rows) {
            if (IsGrid()) {
                PlaceCells(boxes, {room.X, top, _cell, height});
            } else {
                // The line is built again now that the height of the row is known, so that
                // stretched boxes can fill it. In HeightOf it was still unknown.
                Line{_parent, boxes, _width, height}.Place({room.X, top, _width, height});
            }
            top += height + _parent.Gap.y;
        }
    }

private:
    bool IsGrid() const { return _parent.ChildFlow == Flow::Grid; }

    void MeasureCells(Boxes boxes) {
        const float gap = _parent.Gap.x;
        _cell = _parent.Cell.x > 0 || _parent.Columns > 0 ? _parent.Cell.x : WidestOf(boxes);
        _columns = _parent.Columns > 0 ? _parent.Columns : CellsThatFit(_width, _cell, gap);
        // Reached with a set number of columns but no cell width, or when all the boxes are 0
        // wide. Three columns in 320 with a gap of 10 give 330 / 3 - 10 = 100.
        if (_cell <= 0) _cell = std::max(0.0f, (_width + gap) / static_cast<float>(_columns) - gap);
    }

    size_t CountThatFits(Boxes boxes) const {
        float used = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            used += WidthIn(*boxes[i], _width, {}, Fit::Natural) + boxes[i]->Style().Margin.Total().x;
            // The first box is taken even if it is too wide, as it would fit no better on the next
            // line. The gap is added after this test, so none is counted behind the last box.
            if (i > 0 && used > _width + slack) return i;
            used += _parent.Gap.x;
        }
        return boxes.size();
    }

    float HeightOf(Boxes row) const {
        if (!IsGrid()) return Line{_parent, row, _width, {}}.Height();
        return _parent.Cell.y > 0 ? _parent.Cell.y : StackedHeight(row, _cell);
    }

    void PlaceCells(Boxes row, Rect cell) const {
        const float pitch = _cell + _parent.Gap.x;
        // The last column has no gap after it, hence the extra gap in the sum. Counting columns
        // rather than the boxes in this row keeps a short last row in line with those above.
        const Spread spread{_parent.JustifyChildren, _width + _parent.Gap.x - pitch * static_cast<float>(_columns),
                            _columns};
        cell.X += spread.Start;
        for (Box* box : row) {
            BoxLayout::PlaceWithin(*box, cell);
            cell.X += pitch + spread.Between;
        }
    }

    const BoxStyle& _parent;
    float _width;
    float _cell = 0;
    int _columns = 1;
    std::vector<std::pair<Boxes, float>> _rows;
};

bool HasRows(const BoxStyle& style) {
    return style.ChildFlow == Flow::Grid || (style.ChildFlow == Flow::Row && style.Wraps);
}

// A stack places every child by its anchor anyway. In the other flows an anchored child takes no
// room among its siblings, and ArrangeChildren places it afterwards.
bool IsInFlow(const Box& child, const Box& parent) {
    return parent.Style().ChildFlow == Flow::Stack || child.Style().AnchoredAt == Anchor::None;
}

}  // namespace

Spread::Spread(Justify justify, float spare, int count) {
    spare = std::max(spare, 0.0f);
    switch (justify) {
        case Justify::Start: break;
        case Justify::Center: Start = spare / 2; break;
        case Justify::End: Start = spare; break;
        case Justify::Between: Between = count > 1 ? spare / static_cast<float>(count - 1) : 0; break;
        // The room at both ends equals what each gap gains: 60 to spare with two boxes gives 20
        // before, between and after.
        case Justify::Evenly: Start = Between = spare / static_cast<float>(count + 1); break;
    }
}

int CellsThatFit(float room, float cell, float gap) {
    // The gap is added to the room because the last cell needs none: 320 holds (320 + 10) / (100 +
    // 10) = 3 cells. Clamping before the cast keeps a huge ratio within an int.
    return cell > 0 ? static_cast<int>(std::clamp((room + gap + slack) / (cell + gap), 1.0f, 1e6f)) : 1;
}

float BoxLayout::NaturalWidth(Box& box) {
    const BoxStyle& style = box._style;
    if (const auto given = GivenSize(style, 0, {})) return *given;
    if (const auto height = GivenSize(style, 1, {}); height && style.Aspect > 0) return *height * style.Aspect;
    // Only what comes from the content is remembered; sizes that the style gives are worked out
    // afresh above. Content and padding are in the box's own units, and Zoom turns them into the
    // parent's.
    if (!box._measures.Width) {
        box._measures.Width = Limited(style, 0, (box.ContentWidth() + style.Padding.Total().x) * style.Zoom);
    }
    return *box._measures.Width;
}

float BoxLayout::NaturalHeight(Box& box, float width) {
    const BoxStyle& style = box._style;
    if (const auto given = GivenSize(style, 1, {})) return *given;
    if (style.Aspect > 0) return Limited(style, 1, width / style.Aspect);
    // One height is kept, for the last width asked for; asking at another width replaces it.
    if (box._measures.HeightAt != width) {
        const Vec2 padding = style.Padding.Total();
        // The way in divides by Zoom before taking off the padding: a width of 200 at zoom 2 with
        // 20 of padding leaves 80 for the content.
        const float content = box.ContentHeight(std::max(0.0f, width / style.Zoom - padding.x));
        box._measures.Height = Limited(style, 1, (content + padding.y) * style.Zoom);
        box._measures.HeightAt = width;
    }
    return box._measures.Height;
}

void BoxLayout::Place(Box& box, const Rect& rect) {
    // Must run before _rect is overwritten, as it compares the old size. The content is arranged
    // from the box's own origin, so a box that only moves need not arrange it again.
    const bool isArranged = std::exchange(box._measures.IsArranged, true) && rect.Size() == box._rect.Size();
    box._rect = rect;
    if (!isArranged) box.ArrangeContent(box._style.Padding.Inside(RectAt(Vec2{0}, box.Size())));
}

void BoxLayout::PlaceWithin(Box& box, const Rect& room) {
    const BoxStyle& style = box._style;
    const Vec2 size = StackedSize(box, room.Width, room.Height);
    // For Point the room counts as nothing, so half of the negative rest pulls the box back by
    // half its size: 40 by 20 at an offset of 100, 50 starts at 80, 40. Percentage offsets still
    // use the real room.
    const Vec2 spare = (style.AnchoredAt == Anchor::Point ? Vec2{0} : room.Size()) - size - style.Margin.Total();
    const Vec2 place = spare * ShareBefore(style.AnchoredAt) + style.Margin.Start() + ShiftOf(style, room.Size());
    Place(box, RectAt(room.Origin() + place, size));
}

std::vector<Box*> BoxLayout::ChildrenInFlow(const Box& parent) {
    std::vector<Box*> children = parent._children;
    std::erase_if(children, [&](const Box* child) { return !IsInFlow(*child, parent); });
    return children;
}

float BoxLayout::ChildrenWidth(Box& parent) {
    const BoxStyle& style = parent._style;
    const std::vector<Box*> children = ChildrenInFlow(parent);
    if (style.ChildFlow == Flow::Stack || style.ChildFlow == Flow::Column) return WidestOf(children);
    float width = 0;
    if (style.ChildFlow == Flow::Grid) {
        // Without a set number of columns, a grid asks for enough width to put all its children in
        // one row.
        const auto columns =
            static_cast<float>(style.Columns > 0 ? static_cast<size_t>(style.Columns) : children.size());
        width = columns * ((style.Cell.x > 0 ? style.Cell.x : WidestOf(children)) + style.Gap.x);
    } else {
        for (Box* child : children) {
            const float own = NaturalWidth(*child);
            // The gap follows the same rule as IsSpaced in Line, so that the width asked for
            // matches the width used.
            width += own + child->_style.Margin.Total().x + (own > 0 || child->_style.Grow > 0 ? style.Gap.x : 0);
        }
    }
    return std::max(0.0f, width - style.Gap.x);
}

float BoxLayout::ChildrenHeight(Box& parent, float width) {
    const BoxStyle& style = parent._style;
    const std::vector<Box*> children = ChildrenInFlow(parent);
    if (style.ChildFlow == Flow::Stack) return StackedHeight(children, width);
    return HasRows(style) ? Rows{style, children, width}.Height() : Line{style, children, width, {}}.Height();
}

bool BoxLayout::CanChildrenShrink(Box& parent, int axis) {
    // Rows can get narrower by breaking into more of them, but their height cannot give way.
    if (HasRows(parent._style)) return axis == 0;
    return std::ranges::any_of(ChildrenInFlow(parent), [axis](Box* child) {
        return !LengthOn(child->_style, axis).IsFixed() && child->CanShrink(axis);
    });
}

void BoxLayout::ArrangeChildren(Box& parent, const Rect& room) {
    const BoxStyle& style = parent._style;
    const std::vector<Box*> children = ChildrenInFlow(parent);
    if (style.ChildFlow == Flow::Stack) {
        for (Box* child : children) PlaceWithin(*child, room);
    } else if (HasRows(style)) {
        Rows{style, children, room.Width}.Place(room);
    } else {
        Line{style, children, room.Width, room.Height}.Place(room);
    }
    // Anchored children are placed over the whole box, padding included. If the room given is
    // larger than the box, they are placed within that larger area.
    const Rect whole = RectAt(Vec2{0}, glm::max(parent.Size(), room.Size() + style.Padding.Total()));
    for (Box* child : parent._children) {
        if (!IsInFlow(*child, parent)) PlaceWithin(*child, whole);
    }
}

}  // namespace engine
