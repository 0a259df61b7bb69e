/*
 * Photographs the world into cell-sized pictures and lays them out row by row in one PNG. Shoot
 * and Add only gather pictures in memory; Save composes them, prints the captions of each row and
 * writes the file.
 */
#include "tools/sheet/contact_sheet.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/render3d/view/stage.h"
#include "engine/render3d/view/world_frame.h"
#include "engine/render3d/world_renderer.h"

namespace sheet {

using namespace engine;

void ContactSheet::Shoot(std::string caption, Vec3 eye, Vec3 target, float fieldOfView) {
    const Vec2 size{_cell};
    WorldFrame frame;
    frame.View = Projection::Perspective(eye, LookRotation(target - eye), fieldOfView, {0, 0, size.x, size.y});
    World::Get<Stage>().Collect(nullptr, ~0u, frame);
    Add(std::move(caption), World::Get<WorldRenderer>().Photograph(frame, _cell.x, _cell.y));
}

void ContactSheet::Add(std::string caption, Bitmap picture) {
    _pictures.emplace_back(std::move(caption), std::move(picture));
}

void ContactSheet::Save(const std::string& file) const {
    if (_pictures.empty()) throw std::runtime_error("nothing has such a key");
    const int count = static_cast<int>(_pictures.size());
    // Nine pictures in 8 columns make a sheet 8 cells wide and 8 / 8 + 1 = 2 high.
    Bitmap sheet{std::min(count, _columns) * _cell.x, ((count - 1) / _columns + 1) * _cell.y};
    for (int index = 0; index < count; ++index) {
        const auto& [caption, picture] = _pictures[index];
        const glm::ivec2 place{index % _columns, index / _columns};
        const Vec4 backdrop = (place.x + place.y) % 2 == 0 ? Vec4{62, 84, 78, 255} : Vec4{54, 72, 72, 255};
        for (int y = 0; y < _cell.y; ++y) {
            for (int x = 0; x < _cell.x; ++x) {
                // Reads a whole cell, so a picture given to Add must be at least that large.
                const uint8_t* from = picture.At(x, y);
                uint8_t* to = sheet.At(place.x * _cell.x + x, place.y * _cell.y + y);
                // The picture's colours count as already multiplied by their alpha, so only the
                // backdrop is scaled. At alpha 128 a backdrop of 62 adds about 31.
                const Vec4 behind = backdrop * (1 - from[3] / 255.0f);
                for (int i = 0; i < 4; ++i) to[i] = static_cast<uint8_t>(std::min(from[i] + behind[i] + 0.5f, 255.0f));
            }
        }
        if (place.x == 0) fmt::print("{}row {}:", index == 0 ? "" : "\n", place.y + 1);
        if (!caption.empty()) fmt::print(" {}", caption);
    }
    fmt::print("\n");
    sheet.SavePng(file);
}

}  // namespace sheet
