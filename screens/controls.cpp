#include "controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>

namespace Main
{

QRect zone(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

QFont police(qreal points, bool gras, bool italique)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

Picture::Picture(QWidget *parent, const QPoint &place, bool etire, int bord)
    : QFrame(parent), etire_(etire)
{
    if (bord > 0) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(bord);
    }
    move(place);
}

void Picture::setPixmap(const QPixmap &image)
{
    image_ = image;
    echelle_ = QPixmap();
    source_ = 0;
    if (!etire_) {
        const int bord = 2 * frameWidth();
        resize(image_.deviceIndependentSize().toSize() + QSize(bord, bord));
    }
    update();
}

void Picture::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (image_.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(contentsRect().topLeft(), etire_ ? echelle() : image_);
}

// Scaling with smoothing at every paint made each paint of the card table
// scale the card back 22 times. Qt's pixmap cache hands a control the copy
// that another one has made; each control also keeps its own reference, so
// that a copy dropped from the cache stays with the controls that show it.
QPixmap Picture::echelle()
{
    const qreal dpr = devicePixelRatioF();
    const QSize taille = (QSizeF(contentsRect().size()) * dpr).toSize();
    if (image_.isNull() || taille.isEmpty())
        return {};
    if (source_ == image_.cacheKey() && taille_ == taille && echelle_.devicePixelRatio() == dpr)
        return echelle_;
    const QString cle = QStringLiteral("Picture %1 %2x%3 %4")
                            .arg(image_.cacheKey())
                            .arg(taille.width())
                            .arg(taille.height())
                            .arg(dpr);
    if (!QPixmapCache::find(cle, &echelle_)) {
        echelle_ = image_.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        echelle_.setDevicePixelRatio(dpr);
        QPixmapCache::insert(cle, echelle_);
    }
    source_ = image_.cacheKey();
    taille_ = taille;
    return echelle_;
}

// A click is a press and a release of the left button on the control, as
// with a push button: the release may come after the control was hidden by
// an earlier handler, and then it does nothing.
void Picture::mousePressEvent(QMouseEvent *event)
{
    appuye_ = event->button() == Qt::LeftButton;
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    const bool clic = appuye_ && event->button() == Qt::LeftButton &&
                      rect().contains(event->position().toPoint());
    appuye_ = false;
    if (clic)
        emit clicked();
}

// Qt hands the second press of a double-click over as a double-click event,
// which by default is taken as one more press: the first press has made
// its click already.
void Picture::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

// A press whose release never came (its window was hidden meanwhile) must
// not make a click of a release that comes once the control is back.
void Picture::hideEvent(QHideEvent *event)
{
    appuye_ = false;
    QFrame::hideEvent(event);
}

Caption::Caption(QWidget *parent, const QString &texte, const QColor &couleur, const QFont &font)
    : QLabel(texte, parent)
{
    setFont(font);
    setWordWrap(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, couleur);
    setPalette(pal);
}

RedButton::RedButton(QWidget *parent, const QString &texte, const QFont &font)
    : QPushButton(texte, parent)
{
    setFont(font);
    setAutoDefault(false);
    setStyleSheet(
        QStringLiteral("QPushButton { background-color: rgb(255, 0, 0);"
                       " color: palette(button-text);"
                       " border: 2px outset rgb(255, 128, 128); }"
                       "QPushButton:pressed { border-style: inset; }"
                       "QPushButton:focus { outline: 1px dotted palette(button-text); }"));
}

// Qt's own answer to Enter, a button that is "default" when focused, would
// mark the button as the window's default one; these windows have none.
// A key held down presses the button once, as the space bar does.
void RedButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        click();
}

namespace
{

class SansSoulignement : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *retour) const override
    {
        if (hint == SH_UnderlineShortcut)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, retour);
    }
};

} // namespace

OptionButton::OptionButton(const QString &texte, QWidget *parent) : QRadioButton(texte, parent)
{
    // One style for the three options, made on the application's base style
    // and living as long as the application.
    static QPointer<SansSoulignement> style;
    if (!style) {
        style = new SansSoulignement;
        style->setParent(qApp);
    }
    setStyle(style);
}

// As for the pictures: the first press of a double-click has made its click.
void OptionButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace Main
