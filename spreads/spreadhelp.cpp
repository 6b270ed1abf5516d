#include "app/windowkinds.h"

void registerSpreadHelpWindows() {}
