#pragma once

#include "engine/content/element.h"

namespace engine {

class ContentLibrary;

/// Puts each `<Layout>` in place of its uses, fills in its parameters and slots, and applies the theme's styles.
/// docs/content.md describes the format. Throws `ContentError`.
Element ExpandLayout(const ContentLibrary& library, const Element& element);

/// Elements whose tag starts with a capital become nodes. The others are data for their parent's components.
bool IsNodeTag(std::string_view tag);

}  // namespace engine
