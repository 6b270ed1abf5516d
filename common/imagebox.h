#pragma once

#include "common/twips.h"

#include <QLabel>

// An image control: shows a picture at its own size or stretched to the box, takes clicks, and keeps its
// place in exact twips so that a moving picture reads back what was set; only the drawing rounds to pixels.
// It knows its picture from the start but decodes it only when it first shows, so that pictures that wait
// hidden (the main window's 41 faces, made at start-up) cost nothing until they are wanted.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    ImageBox(TwipsRect place, bool stretch, QWidget *parent);

    // The picture, and the name assistive technology knows it by (empty: it has none).
    void setPicture(const QString &resource, const QString &accessibleName = {});
    // A decoration is left out by assistive technology.
    void setDecorative(bool decorative) { m_decorative = decorative; }
    bool isDecorative() const { return m_decorative; }
    bool hasPicture() const { return !m_picture.isEmpty(); }
    QString pictureResource() const { return m_picture; }

    int leftTwips() const { return m_place.left; }
    void setLeftTwips(int left);
    TwipsRect placeTwips() const { return m_place; }

signals:
    void clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyPlace();
    void decode();

    TwipsRect m_place;
    QString m_picture;
    bool m_undecoded = false; // the picture is set but not decoded yet
    bool m_decorative = false;
    bool m_pressed = false;
};
