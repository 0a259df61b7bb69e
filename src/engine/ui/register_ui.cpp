/*
 * Ties tag names to component types in the registry: the plain layout tags share Box, RadioGroup
 * pairs a Box with a ToggleGroup, and the others each stand for one component.
 */
#include "engine/ui/register_ui.h"

#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/fill_bar.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/virtual_list.h"

namespace engine {

void RegisterUi(Registry& registry) {
    for (const char* tag : {"Box", "Stack", "Row", "Column", "Grid", "Spacer"}) registry.DefineTag<Box>(tag);
    registry.DefineTag<Box, ToggleGroup>("RadioGroup");
    registry.DefineTag<Label>("Label");
    registry.DefineTag<EmptyNote>("EmptyNote");
    registry.DefineTag<Image>("Image");
    registry.DefineTag<Button>("Button");
    registry.DefineTag<Toggle>("Toggle");
    registry.DefineTag<Slider>("Slider");
    registry.DefineTag<Dropdown>("Dropdown");
    registry.DefineTag<FillBar>("FillBar");
    registry.DefineTag<InputField>("InputField");
    registry.DefineTag<ScrollView>("ScrollView");
    registry.DefineTag<VirtualList>("VirtualList");
    // This one is a plain component and not a box, so it is added without a tag.
    registry.Add<PointerEvents>();
}

}  // namespace engine
