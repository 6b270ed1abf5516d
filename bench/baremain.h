#pragma once

// The main window's widgets made by hand with bare Qt: the twin of RuneMain in every benchmark that makes
// one. It is built hidden, as the title window's question makes ours at start-up, and its 41 pictures only
// keep their resource paths: like ours, it decodes a picture the first time that picture is shown.
#include "app/facetable.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>

#include <array>
#include <cstddef>
#include <initializer_list>

class BareMain : public QMainWindow {
public:
    BareMain()
    {
        setWindowTitle(QStringLiteral("Kestavin Version 2.0") + QString(34, QLatin1Char(' ')) +
                       QStringLiteral("(Odins Rune)"));
        QIcon icon;
        icon.addFile(QStringLiteral(":/icons/rune32.png"));
        setWindowIcon(icon);

        auto *client = new QWidget(this);
        QPalette black = client->palette();
        black.setColor(QPalette::Window, Qt::black);
        client->setPalette(black);
        client->setAutoFillBackground(true);
        setCentralWidget(client);

        const auto addMenu = [this](const QString &title, std::initializer_list<const char *> items) {
            QMenu *menu = menuBar()->addMenu(title);
            for (const char *item : items)
                menu->addAction(QString::fromLatin1(item));
        };
        addMenu(QStringLiteral("&File"), {"&View the Runes ", "E&xit"});
        addMenu(QStringLiteral("&Spread"), {"&Three Rune Spread", "&Runic Cross", "Three &Life Spread"});
        addMenu(QStringLiteral("&Help"), {"In&fo", "&Instructions", "&About"});

        auto *pick = new QPushButton(QStringLiteral("&Pick Rune"), client);
        pick->setAutoDefault(false);
        pick->setGeometry(16, 344, 81, 33);
        auto *exit = new QPushButton(QStringLiteral("E&xit"), client);
        exit->setAutoDefault(false);
        exit->setGeometry(512, 344, 81, 33);
        pick->setFocus();

        // Two red captions on black and two grey sunken boxes, centred, bold.
        const auto addLabel = [client](const QRect &place, const QString &text, double points) {
            auto *label = new QLabel(text, client);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            QPalette palette = label->palette();
            if (text.isEmpty()) {
                label->setFrameShape(QFrame::Panel);
                label->setFrameShadow(QFrame::Sunken);
                label->setLineWidth(1);
                palette.setColor(QPalette::Window, QColor(128, 128, 128));
            } else {
                label->setWordWrap(true);
                palette.setColor(QPalette::WindowText, Qt::red);
                palette.setColor(QPalette::Window, Qt::black);
            }
            label->setPalette(palette);
            label->setAutoFillBackground(true);
            QFont font(QStringLiteral("MS Sans Serif"));
            font.setPointSizeF(points);
            font.setBold(true);
            label->setFont(font);
            label->setGeometry(place);
            return label;
        };
        addLabel({8, 24, 65, 33}, QStringLiteral("Rune Name"), 9.75);
        m_name = addLabel({72, 24, 97, 28}, {}, 12);
        addLabel({280, 24, 89, 41}, QStringLiteral("Rune Translation"), 9.75);
        m_keyword = addLabel({376, 24, 217, 28}, {}, 12);

        for (const RuneFace &face : FaceTable::faces()) {
            auto *image = new QLabel(client);
            image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            image->setAccessibleName(face.caption());
            image->setGeometry(248, face.number == 33 ? 121 : 120, 113, 161);
            image->hide();
            m_images[static_cast<std::size_t>(face.number - 1)] = image;
        }

        resize(609, 387 + menuBar()->sizeHint().height());
        move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
    }

    // One draw: every picture hidden, a random one decoded if it never was and shown, the two boxes set,
    // and the result painted.
    void draw()
    {
        for (QLabel *image : m_images)
            image->hide();
        const auto n = static_cast<std::size_t>(QRandomGenerator::global()->bounded(FaceTable::count));
        const RuneFace &face = FaceTable::faces()[n];
        QLabel *image = m_images[n];
        if (image->pixmap().isNull())
            image->setPixmap(QPixmap(face.picture()));
        image->show();
        m_name->setText(face.runeName());
        m_keyword->setText(face.keywordText());
        QCoreApplication::processEvents();
    }

private:
    std::array<QLabel *, FaceTable::count> m_images{};
    QLabel *m_name = nullptr;
    QLabel *m_keyword = nullptr;
};
