#include "core/home/intro_camera_callback_listener.h"

#include "engine/render3d/figure/animator.h"

namespace game {

void IntroCameraCallbackListener::OnCreate() {
    GetNode().Get<Animator>().EventFired.Add(*this, [this](const std::string& name) { Callback(name); });
}

void IntroCameraCallbackListener::Callback(const std::string& name) {
    if (name != "mainScreenIntro") return;
    // Set first, so that an account load among the callbacks does not wait for a move that is over.
    HasActivated = true;
    std::exchange(CallbackAction, {})();
}

}  // namespace game
