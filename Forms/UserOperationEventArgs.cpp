/*
 * Copies the flag into the public member that handlers read.
 */
#include "Forms/UserOperationEventArgs.h"

namespace Orvane::Forms {

UserOperationEventArgs::UserOperationEventArgs(bool userOperation) : UserOperation(userOperation)
{
}

} // namespace Orvane::Forms
