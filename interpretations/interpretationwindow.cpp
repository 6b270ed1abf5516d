#include "interpretations/interpretationwindow.h"

#include "common/windowregistry.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

struct ControlNames {
    QString close;
    QString text;
};

// Uruz's close button and text box carry names of their own; they behave as on every other window.
ControlNames controlNamesOf(const RuneFace &face)
{
    if (face.windowKind() == QLatin1String("Uruz"))
        return {QStringLiteral("Rune1Cmd"), QStringLiteral("RuneText")};
    return {QStringLiteral("Command1"), QStringLiteral("Text1")};
}

// Ansuz is the one window whose reading the user may change and whose buttons set a font of their own.
bool isAnsuz(const RuneFace &face) { return face.windowKind() == QLatin1String("Ansuz"); }

} // namespace

QString InterpretationWindow::interpretationText(FaceNumber face)
{
    // Byte for byte: the CR LF pairs and the blanks at line ends are part of the reading.
    QFile file(QStringLiteral(":/texts/%1.txt").arg(FaceTable::face(face).windowKind()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

WindowDesign InterpretationWindow::design(FaceNumber number)
{
    const RuneFace &face = FaceTable::face(number);
    const bool reversed = face.orientation == Orientation::Reversed;
    const ControlNames names = controlNamesOf(face);
    const FontDesign buttonFont = isAnsuz(face) ? msSansSerif(8.25, false) : FontDesign{};

    WindowDesign s = WindowDesign::window(face.windowKind(), face.caption(), 6690, 5970, 2550, 1485);
    s.icon = WindowIcon::Sun;

    // The buttons are made before the text box: Tab goes from Close to the swap and only then to the text.
    s.controls.push_back(ControlDesign::image(QStringLiteral("Image1"), {120, 120, 615, 855}, face.picture())
                             .stretched()
                             .withAccessibleName(face.caption()));
    s.controls.push_back(ControlDesign::button(names.close, {5280, 5400, 1215, 495}, QStringLiteral("&Close"))
                             .withFont(buttonFont));
    if (FaceTable::twin(number)) {
        const QString caption = reversed ? QStringLiteral("&Upright") : QStringLiteral("&Reversed");
        ControlDesign swap =
            ControlDesign::button(QStringLiteral("Command2"), {240, 5400, 1215, 495}, caption);
        s.controls.push_back(swap.withFont(buttonFont));
    }
    ControlDesign text =
        ControlDesign::textBox(names.text, {840, 840, 5055, 4215}, interpretationText(number))
            .withFont(systemFont(9.75, true));
    if (isAnsuz(face))
        text.editable();
    s.controls.push_back(text);
    return s;
}

InterpretationWindow::InterpretationWindow(FaceNumber face)
    : Form(design(face))
    , m_face(face)
    , m_twin(FaceTable::twin(face))
{
    const ControlNames names = controlNamesOf(FaceTable::face(face));
    auto *closeButton = control<QPushButton>(names.close);
    auto *swapButton = control<QPushButton>(QStringLiteral("Command2"));
    m_textBox = control<QPlainTextEdit>(names.text);

    // A read-only reading still takes the caret and the arrow keys, as a read-only text box does; without
    // scroll bars that is how a reader reaches lines below the box.
    if (m_textBox->isReadOnly())
        m_textBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    closeButton->setFocus();

    connect(closeButton, &QPushButton::clicked, this, [this] { WindowRegistry::closeInstance(this); });
    if (swapButton)
        connect(swapButton, &QPushButton::clicked, this, &InterpretationWindow::swap);
}

void InterpretationWindow::swap()
{
    // The twin comes up first, so that it is already the active window when this one goes.
    WindowRegistry::show(FaceTable::face(*m_twin).windowKind());
    WindowRegistry::closeInstance(this);
}
