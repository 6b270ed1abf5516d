#include "app/windowkinds.h"

void registerSpreadWindows() {}
