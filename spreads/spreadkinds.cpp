/*
 * Registers one window kind per spread, each factory building a SpreadWindow from its own copy of
 * the data.
 */
#include "app/windowkinds.h"

#include "common/windowregistry.h"
#include "spreads/spreaddata.h"
#include "spreads/spreadwindow.h"

void registerSpreadWindows()
{
    for (const SpreadData &data : SpreadData::all())
        WindowRegistry::registerKind(data.kind, [data] { return new SpreadWindow(data); });
}
