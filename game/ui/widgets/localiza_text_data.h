#pragma once

#include <string>

#include "game/pellory.h"

namespace Orvane {
class Label;
} // namespace Orvane

namespace Pellory {

/// A label and the term it shows.
class LocalizaTextData {
public:
    LocalizaTextData(Label& label, std::string key) : _key(std::move(key)), _label(&label) {}

    const std::string& Key() const { return _key; }
    Label& GetLabel() const { return *_label; }

private:
    std::string _key;
    Label* _label;
};

} // namespace Pellory
