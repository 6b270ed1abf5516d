#pragma once

#include "app/facetable.h"
#include "common/form.h"

#include <optional>

class QPlainTextEdit;

// The window of one face: its picture, its reading and the buttons to close it or to swap to the rune's
// other face. One class serves all 41 faces; the face number decides kind, caption, text and twin.
class InterpretationWindow : public Form {
    Q_OBJECT
public:
    explicit InterpretationWindow(FaceNumber face);
    static WindowDesign design(FaceNumber face);

    // The face's reading exactly as written, CR LF line ends and trailing blanks included.
    static QString interpretationText(FaceNumber face);

    FaceNumber face() const { return m_face; }
    QPlainTextEdit *textBox() const { return m_textBox; }

private:
    void swap();

    FaceNumber m_face;
    std::optional<FaceNumber> m_twin;
    QPlainTextEdit *m_textBox = nullptr;
};
