/*
 * Keeps, per thread, the list that new handle fields are noted in, and turns the use of a dead
 * handle into an exception. The wording depends on whether the handle ever had a target: only for
 * one that had none is the registry asked which field it is.
 */
#include "engine/scene/handle.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/registry.h"

namespace engine {
namespace {

thread_local std::vector<const void*>* recordedHandles = nullptr;

/// Where a field that was never set is, when it is in a component that a layout built.
std::string Owner(const void* handle) {
    try {
        const Registry* registry = World::Find<Registry>();
        return registry ? registry->DescribeField(handle) : std::string{};
    } catch (const std::logic_error&) {
        return {};  // there is no world
    }
}

}  // namespace

// The list in use before is put back at the end, so recordings may nest; an inner one takes all
// notes meanwhile.
HandleFieldRecording::HandleFieldRecording(std::vector<const void*>& into)
    : _outer(std::exchange(recordedHandles, &into)) {}

HandleFieldRecording::~HandleFieldRecording() {
    recordedHandles = _outer;
}

void NoteHandleField(const void* handle) {
    if (recordedHandles) recordedHandles->push_back(handle);
}

void ThrowDeadHandle(bool wasSet, const char* signature, const void* handle) {
    std::string_view type = signature;
    // The signature ends in the template argument, so "[T = Door]" is cut to "Door]" here and to
    // "Door" below.
    type = type.substr(type.rfind("= ") + 2);
    type.remove_suffix(1);
    if (wasSet) throw std::logic_error(fmt::format("used a handle to {} that is gone", type));
    const std::string owner = Owner(handle);
    if (owner.empty()) throw std::logic_error(fmt::format("used a handle to {} that was never set", type));
    throw std::logic_error(
        fmt::format("{}, has a handle to {} that was never set: a field that the layout fills "
                    "must be named in its WIRE or WIRED",
                    owner, type));
}

}  // namespace engine
