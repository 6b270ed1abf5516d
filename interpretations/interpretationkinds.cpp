#include "app/windowkinds.h"

void registerInterpretationWindows() {}
