#pragma once

#include <functional>

class QObject;

namespace Orvane::Forms {

// Tells a change made by the user from one made by code.
class UserOperationEventArgs {
public:
    explicit UserOperationEventArgs(bool userOperation);

    bool UserOperation;
};

using UserOperationEventHandler = std::function<void(QObject* sender, const UserOperationEventArgs& e)>;

} // namespace Orvane::Forms
