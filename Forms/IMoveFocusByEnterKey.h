#pragma once

namespace Orvane::Forms {

class MoveFocusByEnterKeyGroupList;

// A form or control that lists its input controls for the Enter-key chain.
class IMoveFocusByEnterKey {
public:
    virtual ~IMoveFocusByEnterKey() = default;
    virtual void MoveFocusByEnterKey(MoveFocusByEnterKeyGroupList& list) = 0;
};

} // namespace Orvane::Forms
