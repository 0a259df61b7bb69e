/*
 * Takes stock of what shows on the screen, finds targets in it and works out where a press would
 * reach them. The constructor gathers world colliders first and interface boxes after them, and
 * CoverAt relies on that order to tell what lies above what. Matches turns a target into
 * sightings, and OpenPoint then tries points on one of them, asking the canvas what each would
 * hit. The sightings point at live nodes and label texts and own neither.
 */
#include "tools/driver/sightings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/render3d/view/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "tools/driver/driver.h"

namespace engine {
namespace {

/// Takes "@N" off the end of a target.
std::optional<size_t> TakeIndex(std::string_view& target) {
    const size_t at = target.rfind('@');
    if (at == std::string_view::npos) return std::nullopt;
    size_t index = 0;
    const char* last = target.data() + target.size();
    const auto [end, error] = std::from_chars(target.data() + at + 1, last, index);
    // The digits must run to the very end. "#Slot @2" gives index 2 and leaves "#Slot", but in a
    // quoted "Level @2" the closing quote follows the digit, so the @ stays part of the text.
    if (error != std::errc{} || end != last) return std::nullopt;
    target = target.substr(0, at);
    while (target.ends_with(' ')) target.remove_suffix(1);
    return index;
}

/// A command is one line, so it writes a line break as \n.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isEscape = text[i] == '\\' && i + 1 < text.size();
        // A backslash before any character but n is dropped and the character kept. A lone one at
        // the end stays.
        if (isEscape) ++i;
        plain += isEscape && text[i] == 'n' ? '\n' : text[i];
    }
    return plain;
}

// Each part before a slash may name an ancestor at any height, not just the parent. All ancestors
// are tried, so a nearer one of the right name whose own path fails does not end the search.
bool HasPath(const Node& node, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return node.Name == path;
    if (node.Name != path.substr(slash + 1)) return false;
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (HasPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

/// Whether the press would go past the control that the node is, or is a part of.
bool MissesControl(const Node& node, Vec2 point) {
    // Climbs to the nearest node that has both a box and handlers. Without one, as for a plain
    // caption, there is no control to miss.
    const Node* control = &node;
    while (control && !(control->Find<Box>() && !HandlersOn(*control).empty())) control = control->Parent();
    if (!control) return false;
    const Box* hit = World::Get<Canvas>().HitTest(point);
    return !hit || !hit->GetNode().IsWithin(*control);
}

}  // namespace

Sightings::Sightings() {
    Canvas& canvas = World::Get<Canvas>();
    const std::vector<Box*> boxes = canvas.VisibleBoxes();
    for (const Collider* collider : World::Current().Root().FindAll<Collider>()) {
        // Cut to the canvas, so a collider wholly off the screen is left out.
        const Rect area = collider->ScreenBounds().Intersection({0, 0, canvas.Size().x, canvas.Size().y});
        if (collider->IsEnabled() && !area.IsEmpty()) _all.push_back({&collider->GetNode(), area});
    }
    for (const Box* box : boxes) {
        const auto* label = dynamic_cast<const Label*>(box);
        _all.push_back({&box->GetNode(), box->VisibleRect(), label ? &label->Text() : nullptr});
    }
}

std::vector<Sighting> Sightings::Matches(std::string_view target) const {
    // Must come first, as it shortens the target that the tests below look at.
    const std::optional<size_t> index = TakeIndex(target);
    const bool isId = target.size() > 1 && target.front() == '#';
    // The size test turns away a single quote mark, which would otherwise count as both the
    // opening and the closing one.
    const bool isText = target.size() > 1 && target.front() == '"' && target.back() == '"';
    if (!isId && !isText)
        throw DriverError(fmt::format("a target is #Id or a text in double quotes, not '{}'", target));

    std::vector<Sighting> matches = isId ? WithId(target.substr(1)) : WithText(target.substr(1, target.size() - 2));
    if (!index) return matches;
    // Too high an index is no match, not an error, so a wait can go on until enough of them show.
    if (*index >= matches.size()) return {};
    return {matches[*index]};
}

/// A node that draws nothing itself is seen in the first thing below it.
std::vector<Sighting> Sightings::WithId(std::string_view path) const {
    std::vector<Sighting> matches;
    for (Node* node : World::Current().Root().Tree(Search::ActiveOnly)) {
        if (!HasPath(*node, path)) continue;
        auto seen = std::ranges::find(_all, node, &Sighting::Seen);
        if (seen == _all.end()) seen = FirstWithin(*node);
        // The sighting keeps the named node, even when its area and text come from something below
        // it.
        if (seen != _all.end()) matches.push_back({node, seen->Area, seen->Text});
    }
    return matches;
}

std::vector<Sighting> Sightings::WithText(std::string_view text) const {
    const std::string unescaped = Unescape(text);
    std::vector<Sighting> matches;
    for (const Sighting& sighting : _all) {
        if (sighting.Text && (*sighting.Text == text || *sighting.Text == unescaped)) matches.push_back(sighting);
    }
    return matches;
}

std::vector<Sighting>::const_iterator Sightings::FirstWithin(const Node& node) const {
    return std::ranges::find_if(_all, [&](const Sighting& sighting) { return sighting.Seen->IsWithin(node); });
}

std::optional<Vec2> Sightings::OpenPoint(const Sighting& sighting) const {
    // Tries 25 points, the centre first and those near the edges last, with x changing fastest. An
    // area at (100, 40) of size 200 by 20 is tried at (200, 50), then at (150, 50).
    for (const float y : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
            const Vec2 point = sighting.Area.Origin() + sighting.Area.Size() * Vec2{x, y};
            if (!CoverAt(sighting, point) && !MissesControl(*sighting.Seen, point)) return point;
        }
    }
    return std::nullopt;
}

const Node* Sightings::CoverAt(const Sighting& sighting, Vec2 point) const {
    const Box* hit = World::Get<Canvas>().HitTest(point);
    if (!hit) return nullptr;
    Node& node = hit->GetNode();
    // A part of the sighting, or something that holds it, is not a cover. MissesControl catches
    // the case where such a hit still passes the control by.
    if (node.IsWithin(*sighting.Seen) || sighting.Seen->IsWithin(node)) return nullptr;
    // A caption lets the press through to whatever it stands on.
    const bool isBeneath = std::ranges::find(_all, &node, &Sighting::Seen) < FirstWithin(*sighting.Seen);
    return isBeneath ? nullptr : &node;
}

}  // namespace engine
