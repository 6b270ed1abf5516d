#pragma once

#include <QPlainTextEdit>

// A multi-line text box. Like the platform's edit box it holds at most maxLength characters as the user
// types, pastes or drops text into it: a longer paste is cut at the limit and the rest dropped, and typing at
// the limit adds nothing. Without a limit one paste of a long line freezes the program, as every later edit
// lays the whole paragraph out again. Text set by the program is not cut.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    // The platform edit box's usual limit, also that of a combo box's text field.
    static constexpr int maxLength = 32767;

    explicit TextBox(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // How many characters may still come in, in place of the selection.
    int room() const;
};
