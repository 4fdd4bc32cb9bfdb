#pragma once

// Every public header of the Orvane Forms control library.

// Platform layer
#include "platform/Deferred.h"
#include "platform/DrawItemEventArgs.h"
#include "platform/DrawTreeNodeEventArgs.h"
#include "platform/Enums.h"
#include "platform/Geometry.h"
#include "platform/MeasureItemEventArgs.h"
#include "platform/PlatformPaint.h"
#include "platform/Renderers.h"
#include "platform/Screens.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"
#include "platform/TextRenderer.h"
#include "platform/Validation.h"

// Host facade and data tables
#include "host/Application.h"

// Painting core and shared types
#include "Forms/ControlPaint.h"
#include "Forms/IMoveFocusByEnterKey.h"
#include "Forms/InvokeDelegate.h"
#include "Forms/LanguageText.h"
#include "Forms/MoveFocusByEnterKeyGroupList.h"
#include "Forms/UserOperationEventArgs.h"
#include "Forms/ValueChangedEventHandler.h"
#include "Forms/ValueEditor.h"

// Controls
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/lists/CheckedListBox.h"
#include "Forms/Controls/lists/FlatButtonListBox.h"
#include "Forms/Controls/lists/ListBox.h"
#include "Forms/Controls/lists/PlatformListBox.h"
#include "Forms/Controls/lists/RowMoveEngine.h"
#include "Forms/Controls/lists/WheelableListBox.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "Forms/Controls/valuebox/ValueBoxItemWithCategory.h"
#include "Forms/Controls/valuebox/ValueBoxItems.h"
#include "Forms/Controls/valuebox/ValueMaxLength.h"
