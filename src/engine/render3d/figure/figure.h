#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render3d/figure/skeleton.h"
#include "engine/render3d/view/drawable.h"

namespace engine {

class FigureModel;

/// Shows a `<Figure>` of the catalogue, standing on its node and facing +z. The node's `Animator` moves it.
class Figure : public Drawable {
public:
    /// Throws `ContentError` for an unknown key. A costume that the figure lacks shows costume 0.
    void Show(std::string key, int costume = 0);
    void SetCostume(int costume);
    /// Takes off, or puts back, what it wears in a slot such as "hat".
    void SetSlotVisible(const std::string& slot, bool isVisible);

    const std::string& Key() const { return _key; }
    /// Null until a figure is shown.
    const std::shared_ptr<const FigureModel>& Model() const { return _model; }
    int CostumeCount() const;
    /// The top of the figure at rest, in its node's space.
    float Height() const;

    /// A child node that follows the bone; made on first use. If there is no such bone it stays at the feet.
    Node& Attachment(std::string_view bone);

    /// Painted over the figure, as strongly as it is opaque: white for a blow, near black for a shade.
    Color Overlay = Color::Clear;
    /// A glow along its outline, in place of the figure's own unless clear.
    Color Rim = Color::Clear;
    /// One for each bone of the model; the animator writes them.
    std::vector<BonePose> Poses;

    void Submit(WorldFrame& frame) override;

protected:
    void Configure(const Attributes& attributes) override;
    void OnLateFrame() override;

private:
    std::vector<Mat4> BoneFrames() const;

    std::string _key;
    int _costume = 0;
    std::set<std::string> _hiddenSlots;
    std::shared_ptr<const FigureModel> _model;
    std::vector<Handle<Node>> _attachments;
};

}  // namespace engine
