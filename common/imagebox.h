#pragma once

#include "common/twips.h"

#include <QLabel>

// An image control: shows a picture at its own size or stretched to the box, takes clicks, and keeps its
// place in exact twips so that a moving picture reads back what was set; only the drawing rounds to pixels.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    ImageBox(TwipsRect place, bool stretch, QWidget *parent);

    void setPicture(const QString &resource);
    bool hasPicture() const { return !m_picture.isEmpty(); }
    QString pictureResource() const { return m_picture; }

    int leftTwips() const { return m_place.left; }
    void setLeftTwips(int left);
    TwipsRect placeTwips() const { return m_place; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyPlace();

    TwipsRect m_place;
    QString m_picture;
    bool m_pressed = false;
};
