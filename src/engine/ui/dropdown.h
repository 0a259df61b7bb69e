#pragma once

#include <string>
#include <vector>

#include "engine/ui/option_list.h"
#include "engine/ui/toggle.h"

namespace engine {

/// A button that shows the chosen option, and opens a list of them all.
class Dropdown : public Button {
public:
    Event<int> OnValueChanged;

    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return _options.Names; }
    int Value() const { return _value; }
    void SetValue(int index, Notify notify = Notify::Yes);

protected:
    void Configure(const Attributes& attributes) override;
    void OnDisable() override;
    void OnClicked() override;
    void Paint(DrawList& list, const Rect& rect) override;
    void Retranslate() override;

private:
    void PlaceList(Box& list);
    void CloseList();

    OptionList _options;
    Handle<Node> _list;
    int _value = 0;
};

}  // namespace engine
