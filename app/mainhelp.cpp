#include "app/windowkinds.h"

void registerDrawHelpWindow() {}
