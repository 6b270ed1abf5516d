#include "app/windowkinds.h"

void registerAboutWindow() {}
