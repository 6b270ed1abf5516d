/*
 * Registers one window kind per face, each factory building an InterpretationWindow for that
 * face's number.
 */
#include "app/windowkinds.h"

#include "app/facetable.h"
#include "common/windowregistry.h"
#include "interpretations/interpretationwindow.h"

void registerInterpretationWindows()
{
    for (const RuneFace &face : FaceTable::faces()) {
        // Copied so each factory keeps its own number.
        const FaceNumber number = face.number;
        WindowRegistry::registerKind(face.windowKind(),
                                     [number] { return new InterpretationWindow(number); });
    }
}
