#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "model/records/color_level.h"
#include "model/values/values.h"

namespace model {

/// A record that serves both as a template of a content table (by Identifier) and as something a player owns (by
/// ElementId). `tableEntry.Copy(owned)` joins the two.
template <class T>
concept IElement = requires(T element) {
    { element.PlayerId } -> std::same_as<String&>;
    { element.ElementId } -> std::same_as<int32_t&>;
    { element.Identifier } -> std::same_as<int32_t&>;
    { element.Copy(element) } -> std::same_as<Shared<T>>;
};

/// What cards and equipment have in common: they can be fused, and linked in chat.
struct IFusableObject {
    int32_t Identifier = 0;  // the template's id
    int32_t ElementId = 0;   // the owned piece's id
    ColorLevel Color = ColorLevel::White;

    virtual ~IFusableObject() = default;

    /// The token that links it in chat and in the battle log.
    virtual std::string GetCheatCode() const = 0;

protected:
    IFusableObject() = default;
    IFusableObject(const IFusableObject&) = default;
    IFusableObject& operator=(const IFusableObject&) = default;
};

}  // namespace model
