#pragma once

#include <string>
#include <vector>

#include "engine/ui/toggle.h"

namespace engine {

/// A button that shows the chosen option, and opens a list of them all.
class Dropdown : public Button {
public:
    Event<int> OnValueChanged;

    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return _options; }
    int Value() const { return _value; }
    void SetValue(int index, Notify notify = Notify::Yes);

protected:
    void Configure(const Attributes& attributes) override;
    void OnDisable() override;
    void OnClicked() override;
    void Retranslate() override;

private:
    std::string TextOf(int index) const;
    void CloseList();

    std::vector<std::string> _options;
    Handle<Node> _list;
    int _value = 0;
    bool _areOptionsStatic = false;
};

}  // namespace engine
