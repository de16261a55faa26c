// The small controls that the three windows are made of: a picture control
// that takes clicks, a label with the common label look, and a red push
// button. Places and sizes are given in twips, 15 to the logical pixel.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace Main
{

// Twips to logical pixels, rounded to the nearest: a few places of the
// layout are not whole pixels.
constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

// A place and size in twips, as logical pixels.
QRect zone(int left, int top, int width, int height);

// The point size of a font, with "MS Sans Serif" as the family: the program
// maps it to a face that the system has (polices() in windows.h).
QFont police(qreal points, bool gras = false, bool italique = false);

// A picture control. Stretched, it scales its picture to its box; not
// stretched, it takes its picture's own size (plus its border) from its
// top-left corner. A left-button click raises clicked(); the second press
// of a double-click is no click.
class Picture : public QFrame
{
    Q_OBJECT
public:
    Picture(QWidget *parent, const QPoint &place, bool etire, int bord = 0);

    void setPixmap(const QPixmap &image);
    const QPixmap &pixmap() const { return image_; }
    bool etire() const { return etire_; }

    // What a stretched control draws: its picture smoothly scaled to its
    // box, in device pixels. Made once for a picture and a size, and shared
    // by every control that shows the same picture at the same size (the
    // 22 cards of the table).
    QPixmap echelle();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPixmap image_;
    bool etire_;
    // The picture scaled, and the picture and the size it was made for.
    QPixmap echelle_;
    qint64 source_ = 0;
    QSize taille_;
    bool appuye_ = false;
};

// A label: no border, transparent over the black window, text centred from
// the top of its box and wrapped at word boundaries.
class Caption : public QLabel
{
    Q_OBJECT
public:
    Caption(QWidget *parent, const QString &texte, const QColor &couleur, const QFont &font);
};

// An option button that takes a click anywhere in its box, not only on its
// mark and caption. The second press of a double-click is no click.
class OptionButton : public QRadioButton
{
    Q_OBJECT
public:
    // The access-key mark of a caption is not underlined: in "Aides &
    // généralités" it falls on the blank, and an underlined blank reads as
    // a stray "_".
    OptionButton(const QString &texte, QWidget *parent);

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// A push button drawn with a flat red face and a caption in the system's
// button-text colour. Focused, it is pressed by the space bar or by Enter.
class RedButton : public QPushButton
{
    Q_OBJECT
public:
    RedButton(QWidget *parent, const QString &texte, const QFont &font);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace Main
