#include "Forms/Controls/valuebox/TextBox.h"
