#pragma once

#include <QAccessibleWidget>

class ImageBox;

// What assistive technology is told of an image control: a picture, known by its accessible name, also
// before it is decoded (Qt would take an empty label for text). A decoration reads as invisible, the one
// state by which Qt 6.4's platform bridges keep an object from a screen reader: UI Automation leaves
// invisible children out of its tree, and AT-SPI reports them neither visible nor showing. Widgets have no
// presentation role, and a picture with no name is still announced, as an unnamed image.
class ImageAccessible : public QAccessibleWidget {
public:
    explicit ImageAccessible(ImageBox *image);

    QAccessible::State state() const override;

    // Has Qt's accessibility ask this class about every image control; the first call does it.
    static void install();

private:
    const ImageBox *image() const;
};
