#pragma once

#include "core/prelude.h"

namespace game {

/// Tells when the home screen's opening camera move has ended. It hears the animator of its own node.
class IntroCameraCallbackListener : public Component {
public:
    /// Runs the callbacks for the animation event "mainScreenIntro"; any other is ignored.
    void Callback(const std::string& name);

    /// Each is run once, in the order added.
    Event<> CallbackAction;
    bool HasActivated = false;

private:
    void OnCreate() override;
};

}  // namespace game
