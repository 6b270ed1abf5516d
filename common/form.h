#pragma once

#include "common/windowdesign.h"

#include <QMainWindow>

class ImageBox;
class QAction;

// One top-level window of the program, built from its WindowDesign. Subclasses add only their handlers:
// Load (at creation, before the window shows), Unload (as it closes) and Terminate (when its instance is
// released). The registry drives them; nothing else creates, shows or destroys a Form.
class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(const WindowDesign &design);

    QString kind() const { return m_kind; }

    QWidget *control(const QString &name) const;
    template <typename T> T *control(const QString &name) const { return qobject_cast<T *>(control(name)); }
    ImageBox *image(const QString &name) const;
    QAction *menuItem(const QString &name) const;
    QWidget *clientArea() const { return m_client; }

    // The whole window, frame included, in twips. Top and left keep the value last set, halves included.
    double topTwips() const { return m_top; }
    double leftTwips() const { return m_left; }
    void setTopTwips(double top);
    void setLeftTwips(double left);
    double wholeWidthTwips() const;
    double wholeHeightTwips() const;

    // Centres the whole window on the screen: first the top, then the left.
    void centerOnScreen();
    // Forgets the frame sizes seen so far, as before the first window was framed.
    static void forgetFrameSizes();

    // Handlers the registry runs; a window overrides those it has.
    virtual void load();
    virtual void unload() {}
    virtual void terminate() {}

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class WindowRegistry;
    QSize frameMargins() const;
    void applyPlace();
    void checkFrame();

    QString m_kind;
    FrameStyle m_frameStyle;
    QWidget *m_client = nullptr;
    double m_top = 0;
    double m_left = 0;
    bool m_closing = false;
    bool m_centred = false; // centred by Load: a late-known frame size corrects it once
    bool m_frameSettled = false;
    QSize m_marginsUsed;
};
