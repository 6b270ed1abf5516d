#include "app/windowkinds.h"

void registerLookupWindow() {}
