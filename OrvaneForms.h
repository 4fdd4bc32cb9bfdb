#pragma once

// Every public header of the Orvane Forms control library.

// Platform layer
#include "platform/Deferred.h"
#include "platform/Geometry.h"
#include "platform/Screens.h"

// Host facade and data tables
#include "host/Application.h"

// Painting core and shared types
#include "Forms/IMoveFocusByEnterKey.h"
#include "Forms/InvokeDelegate.h"
#include "Forms/LanguageText.h"
#include "Forms/MoveFocusByEnterKeyGroupList.h"
#include "Forms/UserOperationEventArgs.h"
#include "Forms/ValueChangedEventHandler.h"
#include "Forms/ValueEditor.h"

// Controls
